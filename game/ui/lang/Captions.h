#pragma once
// The keys of the texts the player reads. Each language's table (English.cpp, Chinese.cpp) gives every key
// its text; code asks for a text by key through Lang (Lang.h). "{}" in a text stands for a number the
// code fills in ("LEVEL {}").
//
// To add a text: a key here, then a line with that key in every language's table. A test checks that the
// tables have the same keys and that the UI font can draw every text.
#include <string_view>

namespace Captions {

// Shared by the screens.
inline constexpr std::string_view Level = "level";             // "LEVEL {}": the level number
inline constexpr std::string_view Best = "best";               // "Best: {}": the best score
inline constexpr std::string_view BestSpaced = "best.spaced";  // the same, for the A/B group that spaces it
inline constexpr std::string_view NewBest = "new_best";        // the banner and the toast of a new best
inline constexpr std::string_view ModeNormal = "mode.normal";  // the game types: the toast, the HUD switch
inline constexpr std::string_view ModeEndless = "mode.endless";

// The HUD.
inline constexpr std::string_view BestTitle = "hud.best_title";  // the heading of the best score
inline constexpr std::string_view DragHint = "hud.drag_hint";
// The keys, in two lines under the drag guide.
inline constexpr std::string_view KeysHint[] = {"hud.keys_turn", "hud.keys_more"};

// The tips over play: the first death's tip mask, and the smash texts by streak (2 rings and up).
inline constexpr std::string_view TipCaption = "tip.caption";
inline constexpr std::string_view TapToContinue = "tip.continue";
inline constexpr std::string_view Smash[] = {"smash.2", "smash.3", "smash.4", "smash.5", "smash.6",
                                             "smash.7", "smash.8", "smash.9", "smash.10"};

// The fail screen.
inline constexpr std::string_view Progress = "fail.progress";  // "{}% done": the share of the level
inline constexpr std::string_view Continue = "fail.continue";
inline constexpr std::string_view Restart = "fail.restart";

// The success screen.
inline constexpr std::string_view Complete = "success.complete";
inline constexpr std::string_view NextLevel = "success.next";

// The quit and rate prompts.
inline constexpr std::string_view QuitTitle = "quit.title";
inline constexpr std::string_view Quit = "quit.quit";
inline constexpr std::string_view PlayOn = "quit.play_on";
inline constexpr std::string_view RateTitle = "rate.title";
inline constexpr std::string_view RateYes = "rate.yes";
inline constexpr std::string_view RateNo = "rate.no";
inline constexpr std::string_view RateThanks = "rate.thanks";
inline constexpr std::string_view RateAsk = "rate.ask";
inline constexpr std::string_view RateNow = "rate.now";
inline constexpr std::string_view RateLater = "rate.later";

// The mark of a paused game (the window or the page left).
inline constexpr std::string_view PausedTitle = "pause.title";
inline constexpr std::string_view PausedHint = "pause.hint";

// The skin gallery and the daily bonus.
inline constexpr std::string_view GalleryTitle = "skins.title";
inline constexpr std::string_view BonusTitle = "bonus.title";
inline constexpr std::string_view BonusHint = "bonus.hint";  // today's gift is still to collect
inline constexpr std::string_view BonusDone = "bonus.done";  // nothing more today
inline constexpr std::string_view BonusDay = "bonus.day";    // "DAY  {}": a day tile's caption, 1 to 7

// The theme pick scene.
inline constexpr std::string_view PickTitle = "pick.title";
inline constexpr std::string_view PickBasketball = "pick.basketball";
inline constexpr std::string_view PickFootball = "pick.football";
inline constexpr std::string_view PickPlay = "pick.play";

// The dev host's simulated ads.
inline constexpr std::string_view AdTitle = "ad.title";
inline constexpr std::string_view AdVideo = "ad.video";
inline constexpr std::string_view AdNote = "ad.note";
inline constexpr std::string_view AdSeconds = "ad.seconds";  // "{} s": seconds left
inline constexpr std::string_view AdSkip = "ad.skip";

}  // namespace Captions
