/*
 * Maps typed game events to the three texts of an analytics event and passes them to Platform.
 * Each sending overload fixes the title of its category, except level events, whose title depends
 * on the level number. Name supplies the middle text through a table lookup, and the last text is
 * the caller's value or the word "times" for plain counts.
 */
#include "game/services/FlurryManager.h"

#include <charconv>

#include "game/core/ABTest.h"
#include "game/services/Platform.h"

namespace {
// The array size N is deduced from the table, so the bound follows its length. A value outside it,
// including a negative one that becomes huge as size_t, gives an empty name.
template <size_t N, class E>
const char* Pick(const char* const (&names)[N], E e) {
    auto i = static_cast<size_t>(e);
    return i < N ? names[i] : "";
}
}  // namespace

const char* FlurryManager::Name(Event_Level e) {
    // The enum value is the index, so names must stand in enum order; a member inserted in only
    // one of the two would shift the names after it.
    static const char* const names[] = {"Level_Start",   "Level_FirstWin",      "Level_FirstPlay",
                                        "Level_Win",     "Level_Fail",          "Level_FirstRestart",
                                        "Level_Restart", "Level_FirstContinue", "Level_Continue"};
    return Pick(names, e);
}
const char* FlurryManager::Name(Event_UI e) {
    static const char* const names[] = {"Button_Clicks", "Button_SelectBall"};
    return Pick(names, e);
}
const char* FlurryManager::Name(Event_Num e) {
    static const char* const names[] = {"login_successful"};
    return Pick(names, e);
}
const char* FlurryManager::Name(Event_Measure_ADS e) {
    static const char* const names[] = {"Reward", "Interstial", "Banner"};
    return Pick(names, e);
}
const char* FlurryManager::Name(Event_PhoneQuality e) {
    static const char* const names[] = {"GoodPhone", "MiddlePhone", "BadPhone"};
    return Pick(names, e);
}
const char* FlurryManager::Name(Event_Segment e) {
    static const char* const names[] = {"Segment_Win", "SegmentBlackTouch", "Segment_Up", "Setment_Down",
                                        "Segment_Fail"};
    return Pick(names, e);
}

std::string FlurryManager::LevelTitle(std::string_view value) {
    int level = 0;
    // A failed parse leaves level at 0. "50" gives the first title, "51" the second, and so does
    // any number above 100 that fits an int.
    std::from_chars(value.data(), value.data() + value.size(), level);
    return level < 51 ? "Level(1-50)" : "Level(51-100)";
}

void FlurryManager::RecordFlurry(Event_Level e, std::string_view value) {
    Platform::FlurryLogEventMap(LevelTitle(value), Name(e), value);
}
void FlurryManager::RecordFlurry(Event_UI e, std::string_view value) {
    Platform::FlurryLogEventMap("UI", Name(e), value);
}
void FlurryManager::RecordFlurry(Event_Num e, std::string_view value) {
    Platform::FlurryLogEventMap("Num", Name(e), value);
}
void FlurryManager::RecordFlurry(Event_Measure_ADS e) {
    Platform::FlurryLogEventMap("Ads", Name(e), "times");
}
void FlurryManager::RecordFlurry(Event_PhoneQuality e) {
    Platform::FlurryLogEventMap("PhoneQuality", Name(e), "times");
}
void FlurryManager::RecordFlurry(Event_Segment e, int difficultylevel) {
    // Segment events go out only while the difficulty-level logic is switched on.
    if (!ABTest::IsUseDifficultyLevelLogic()) return;
    Platform::FlurryLogEventMap("Segment", Name(e), std::to_string(difficultylevel));
}
