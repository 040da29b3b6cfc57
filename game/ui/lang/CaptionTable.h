#pragma once
// CaptionTable: one language's texts, a line per key (Captions.h). The tables are plain data in one file
// per language, English.cpp and Chinese.cpp.
#include <span>
#include <string_view>

#include "game/ui/lang/Language.h"

struct CaptionText {
    std::string_view key;
    std::string_view text;
};

std::span<const CaptionText> EnglishCaptions();
std::span<const CaptionText> ChineseCaptions();
// The table of a language.
std::span<const CaptionText> CaptionTable(Language language);
