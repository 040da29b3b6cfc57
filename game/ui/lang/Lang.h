#pragma once
// Lang: the texts the player reads, in the game's language. The language is chosen once when a game starts
// (GameInstance: from --lang or ?lang=, else the system locale or the browser's language) and holds for
// the whole process, like the other static doors of the game (Prefs, Platform); until then it is English.
//
//   label->text = Lang::Get(Captions::Restart);          // "Restart" / "重新开始"
//   level->text = Lang::Get(Captions::Level, 3);          // "LEVEL 3" / "关卡 3"
//
// A key that a language's table lacks reads in English; a key no table has reads as the key itself, and
// its name is logged once, so a missing text shows up on the screen and in the log instead of as nothing.
#include <string>
#include <string_view>

#include "game/ui/lang/Language.h"

class Lang {
public:
    static void Use(Language language);
    static Language Current();
    // The text of a caption key (Captions.h).
    static const std::string& Get(std::string_view key);
    // The text with its "{}" replaced by `value`.
    static std::string Get(std::string_view key, int value);
    // The text of a key in a language's own table, or none: for tests and tools.
    static const std::string* Find(Language language, std::string_view key);
};
