// The game's texts in English.
#include "game/ui/lang/CaptionTable.h"

namespace {

// Besides serving English, this table is the fallback for the other language: Lang looks here when
// the chosen table lacks a key, and a key absent here too is shown as its own name. A number
// replaces the "{}" in place: in "LEVEL {}" it is found at index 6 and its two characters become
// "3", giving "LEVEL 3".
constexpr CaptionText kEnglish[] = {
    {"level", "LEVEL {}"},
    {"best", "Best: {}"},
    {"best.spaced", "Best : {}"},
    {"new_best", "New Best"},
    {"mode.normal", "Normal"},
    {"mode.endless", "Endless"},

    {"hud.best_title", "BEST SCORE"},
    {"hud.drag_hint", "Drag sideways to turn the tower"},
    {"hud.keys_turn", "Keys: A/D or the arrows turn"},
    {"hud.keys_more", "Space or Enter: go on   M: sound   F: full screen"},

    {"tip.caption", "Avoid the dark keys!"},
    {"tip.continue", "Tap to continue"},
    {"smash.2", "Double!"},
    {"smash.3", "Triple!"},
    {"smash.4", "Wonderful!"},
    {"smash.5", "Unbelievable!"},
    {"smash.6", "Rampage!"},
    {"smash.7", "Unstoppable!"},
    {"smash.8", "Stunned!"},
    {"smash.9", "Godlike!"},
    {"smash.10", "Legendary!"},

    {"fail.progress", "{}% done"},
    {"fail.continue", "Continue"},
    {"fail.restart", "Restart"},

    {"success.complete", "COMPLETE!"},
    {"success.next", "Next level"},

    {"quit.title", "Leave the game?"},
    {"quit.quit", "Quit"},
    {"quit.play_on", "Play on"},
    {"rate.title", "Enjoying the game?"},
    {"rate.yes", "Yes!"},
    {"rate.no", "Not really"},
    {"rate.thanks", "Glad to hear it!"},
    {"rate.ask", "Would you rate us?"},
    {"rate.now", "Rate now"},
    {"rate.later", "Later"},

    {"pause.title", "Paused"},
    {"pause.hint", "Press P or come back to the game to play on"},

    {"skins.title", "BALLS"},
    {"bonus.title", "DAILY BONUS"},
    {"bonus.hint", "Tap today's gift to collect it"},
    {"bonus.done", "Come back tomorrow for more"},
    {"bonus.day", "DAY  {}"},

    {"ad.title", "Advertisement"},
    {"ad.video", "Rewarded video"},
    {"ad.note", "(simulated by the dev host)"},
    {"ad.seconds", "{} s"},
    {"ad.skip", "Skip"},
    {"pick.title", "Pick your game"},
    {"pick.basketball", "Basketball"},
    {"pick.football", "Football"},
    {"pick.play", "Play"},
};

}  // namespace

// Returns a view of the static array, not a copy; the keys and texts in it point at string
// literals, so a caller may keep them.
std::span<const CaptionText> EnglishCaptions() {
    return kEnglish;
}

// The one place that ties a Language value to its table. Whatever is not Chinese gets the English
// rows, so a language added to the enum needs its own case here, or it would read as English with
// nothing logged.
std::span<const CaptionText> CaptionTable(Language language) {
    return language == Language::Chinese ? ChineseCaptions() : EnglishCaptions();
}
