#pragma once
// FlurryManager: turns game events into analytics events sent through the host bridge. The title names the
// category, the parameter name is the enum member's identifier, and the value is the caller's text.
#include <string>
#include <string_view>

class FlurryManager {
public:
    enum class Event_Level {
        Level_Start = 0,
        Level_FirstWin = 1,
        Level_FirstPlay = 2,
        Level_Win = 3,
        Level_Fail = 4,
        Level_FirstRestart = 5,
        Level_Restart = 6,
        Level_FirstContinue = 7,
        Level_Continue = 8
    };
    enum class Event_UI { Button_Clicks = 0, Button_SelectBall = 1 };
    enum class Event_Num { login_successful = 0 };
    enum class Event_Measure_ADS { Reward = 0, Interstial = 1, Banner = 2 };
    enum class Event_PhoneQuality { GoodPhone = 0, MiddlePhone = 1, BadPhone = 2 };
    enum class Event_Segment {
        Segment_Win = 0,
        SegmentBlackTouch = 1,
        Segment_Up = 2,
        Setment_Down = 3,
        Segment_Fail = 4
    };
    // Accepted and never sent.
    enum class Event_Ads { Ads_Interstitial = 0, Ads_Reward = 1, Ads_Banner = 2 };
    enum class Event_Endless {
        Endless_FirstRestart = 0,
        Endless_Restart = 1,
        Endless_FirstContinue = 2,
        Endless_Continue = 3
    };
    enum class Event_VideoAds { finish = 0, skip = 1 };
    enum class Event_Continue { AGameContinueTimes = 0, Times_AfterShow = 1 };

    static void RecordFlurry(Event_Level e, std::string_view value);
    static void RecordFlurry(Event_UI e, std::string_view value);
    static void RecordFlurry(Event_Num e, std::string_view value);
    static void RecordFlurry(Event_Measure_ADS e);
    static void RecordFlurry(Event_PhoneQuality e);
    static void RecordFlurry(Event_Segment e, int difficultylevel);
    static void RecordFlurry(Event_Ads, std::string_view) {}
    static void RecordFlurry(Event_Endless, std::string_view) {}
    static void RecordFlurry(Event_VideoAds, std::string_view) {}
    static void RecordFlurry(Event_Continue, std::string_view) {}

    // "Level(1-50)" for levels up to 50, "Level(51-100)" above; a value that is no number counts as 0.
    static std::string LevelTitle(std::string_view value);
    static const char* Name(Event_Level e);
    static const char* Name(Event_UI e);
    static const char* Name(Event_Num e);
    static const char* Name(Event_Measure_ADS e);
    static const char* Name(Event_PhoneQuality e);
    static const char* Name(Event_Segment e);
};
