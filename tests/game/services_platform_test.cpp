/*
 * Checks the layer between the game and its host: the fallbacks used when no host is bound, the
 * daily bonus counter, the way ad results turn into game messages, and the analytics events with
 * the A/B group that filters some of them. Calls go through the static Platform, which forwards to
 * the bound Host; results come back through Messenger listeners or the analytics observer. Because
 * that state is static, each test opens with a SpineLaunch, which also supplies the settings
 * store, and binds a host of its own where it needs one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/DevHost.h"
#include "game/services/FlurryManager.h"
#include "game/services/Host.h"
#include "spine_fixture.h"

namespace {

// The fallbacks let the game run on its own: no ad is ever ready, the network counts as present,
// and the server time is -1, which the bonus counter takes as no time at all.
TEST(Platform, WithoutAHostEveryQueryGivesItsFallback) {
    SpineLaunch launch;
    EXPECT_FALSE(Platform::IsBannerAdsReady());
    EXPECT_FALSE(Platform::IsInterstitialAdReady());
    EXPECT_FALSE(Platform::IsVideoAdsReady());
    EXPECT_TRUE(Platform::CheckNetworkAccess());
    EXPECT_TRUE(Platform::GetIsTypeA());
    EXPECT_EQ(Platform::GetAPILevel(), 20);
    EXPECT_EQ(Platform::GetPhoneModel(), "");
    EXPECT_EQ(Platform::GetPhoneMemory(), 400);
    EXPECT_EQ(Platform::GetServerTime(), -1);
    Platform::ShowVideoAds();  // does nothing, and does not crash
    Platform::Vibrate();
}

// A host whose clock the test sets.
struct ClockHost : Host {
    int64_t now = 0;
    int64_t GetServerTime() override { return now; }
};

// GetBonusCount gives the day to offer, or -1 when nothing is due; SetBonusCount collects it and
// stores the day and the time. The test moves the host's clock through no time, a first
// collection, the same day and the next day.
TEST(Platform, DailyBonusCounter) {
    SpineLaunch launch;
    ClockHost host;
    Platform::Bind(&host);
    const int64_t day = 86400;
    Platform::LoadBonus();
    host.now = -1;
    EXPECT_EQ(Platform::GetBonusCount(), -1) << "no server time: nothing to collect";
    // Collecting while nothing is due must write nothing, or a player without a server time would
    // use up day 0.
    Platform::SetBonusCount();
    EXPECT_FALSE(launch.store.HasKey("BonusCount"));
    // Ten seconds into day 100, so the stored time is the text "8640010".
    host.now = 100 * day + 10;
    EXPECT_EQ(Platform::GetBonusCount(), 0) << "never collected: day 0 is offered";
    Platform::SetBonusCount();
    EXPECT_EQ(launch.store.GetInt("BonusCount", -9), 0);
    EXPECT_EQ(launch.store.GetString("BonusTime"), std::to_string(100 * day + 10));
    host.now = 100 * day + 5000;
    EXPECT_EQ(Platform::GetBonusCount(), -1) << "same day: nothing";
    // Collecting again on the same day leaves the count at 0 instead of moving on to 1.
    Platform::SetBonusCount();
    EXPECT_EQ(Platform::GetBonusAlreadyGot(), 0);
    // Only 86391 s after the collection, less than a full day, yet the next bonus is due: what
    // counts is the change of day number, not 24 hours gone by.
    host.now = 101 * day + 1;
    EXPECT_EQ(Platform::GetBonusCount(), 1);
    Platform::SetBonusCount();
    EXPECT_EQ(Platform::GetBonusAlreadyGot(), 1);
    // LoadBonus has to run again after this, since the counter works on the values it loaded.
    // Taking the bad text as now makes it the same day, so the result is -1 and not a free bonus.
    launch.store.SetString("BonusTime", "not a number");
    Platform::LoadBonus();
    EXPECT_EQ(Platform::GetBonusCount(), -1) << "an unreadable time counts as now";
}

// One counter per message, so a test sees both that a message came and that it came no more than
// once.
struct ReviveCounter {
    int revives = 0, skips = 0, closes = 0;
    void Revive() { ++revives; }
    void Skip() { ++skips; }
    void Close() { ++closes; }
};

// VideoAdsType holds what the video was shown for: 0 is a continue and -1 is nothing pending.
// Closing a video uses the purpose up, so of the three closes only the second one revives and
// records a reward event.
TEST(Platform, VideoClosedRevivesOnlyForAContinue) {
    SpineLaunch launch;
    ReviveCounter c;
    std::vector<std::string> events;
    Platform::SetAnalyticsObserver([&](std::string_view t, std::string_view n, std::string_view v) {
        events.push_back(std::string(t) + "/" + std::string(n) + "/" + std::string(v));
    });
    Messenger::AddListener(ConstantVar::Messenger_Revive, &c, &ReviveCounter::Revive);
    Messenger::AddListener(ConstantVar::Messenger_AdsSkip, &c, &ReviveCounter::Skip);
    Messenger::AddListener(ConstantVar::Messenger_CloseInterstitialAd, &c, &ReviveCounter::Close);
    Platform::VideoAdsClosedCallBack("x");  // no pending purpose
    Platform::VideoAdsType = 0;
    Platform::VideoAdsClosedCallBack("x");
    Platform::VideoAdsClosedCallBack("x");  // the purpose was used up
    Platform::VideoAdsSkippedCallBack("x");
    Platform::OnInterstitialAdClosed("x");
    // The listeners point at a local object, so they have to go before it does; a later broadcast
    // would otherwise call into a dead counter.
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, &c, &ReviveCounter::Revive);
    Messenger::RemoveListener(ConstantVar::Messenger_AdsSkip, &c, &ReviveCounter::Skip);
    Messenger::RemoveListener(ConstantVar::Messenger_CloseInterstitialAd, &c, &ReviveCounter::Close);
    EXPECT_EQ(c.revives, 1);
    EXPECT_EQ(c.skips, 1);
    EXPECT_EQ(c.closes, 1);
    EXPECT_EQ(events, std::vector<std::string>{"Ads/Reward/times"});
    EXPECT_EQ(Platform::VideoAdsType, -1);
}

// Time in the host moves only through Platform::Update, so the test steps it by hand: 1 + 1 s
// reaches the 2 s delay, and 0.5 + 0.6 s passes the video's length of 1 s.
TEST(DevHost, AdsBecomeReadyAfterTheDelayAndReportBack) {
    SpineLaunch launch;
    DevHost::Options options;
    options.readyDelay = 2.0f;
    options.videoLength = 1.0f;
    DevHost host(options);
    Platform::Bind(&host);
    ReviveCounter c;
    Messenger::AddListener(ConstantVar::Messenger_Revive, &c, &ReviveCounter::Revive);
    EXPECT_FALSE(Platform::IsVideoAdsReady());
    Platform::Update(1.0f);
    EXPECT_FALSE(Platform::IsVideoAdsReady());
    Platform::Update(1.0f);
    ASSERT_TRUE(Platform::IsVideoAdsReady());
    // Set before the video is shown, as the host's report at the end revives only when a continue
    // is pending.
    Platform::VideoAdsType = 0;
    Platform::ShowVideoAds();
    EXPECT_EQ(host.Showing(), "video");
    EXPECT_FALSE(Platform::IsVideoAdsReady()) << "one ad at a time";
    Platform::Update(0.5f);
    EXPECT_EQ(c.revives, 0);
    Platform::Update(0.6f);
    EXPECT_EQ(c.revives, 1);
    EXPECT_EQ(host.Showing(), "");
    EXPECT_FALSE(Platform::IsVideoAdsReady()) << "the next video takes the delay again";
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, &c, &ReviveCounter::Revive);
}

TEST(DevHost, AnalyticsAreAppendedAsJsonLines) {
    SpineLaunch launch;
    auto file = std::filesystem::temp_directory_path() /
                ("ringfall_analytics_" + std::to_string(::getpid()) + ".jsonl");
    // The host appends to the file, so a leftover from an earlier process with the same id would
    // be read as the first line.
    std::filesystem::remove(file);
    {
        DevHost::Options options;
        options.analyticsFile = file;
        // A fixed clock makes the whole line predictable, and it can be compared as text.
        options.clock = [] { return int64_t{1234}; };
        DevHost host(options);
        Platform::Bind(&host);
        FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Balls");
        // Unbound while the host still exists, so Platform is not left pointing at a destroyed
        // object.
        Platform::Bind(nullptr);
    }
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"name":"Button_Clicks","time":1234,"title":"UI","value":"Balls"})");
    std::filesystem::remove(file);
}

// Eight events go in and five come out. Level events get a title by range, where 50 still belongs
// to 1-50 and 51 opens 51-100; an event without a value is sent with "times". The Ads_Reward,
// Endless and Segment calls leave no trace.
TEST(FlurryManager, TitlesNamesAndUnsentCategories) {
    SpineLaunch launch;
    std::vector<std::string> events;
    Platform::SetAnalyticsObserver([&](std::string_view t, std::string_view n, std::string_view v) {
        events.push_back(std::string(t) + "/" + std::string(n) + "/" + std::string(v));
    });
    FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Start, "50");
    FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Fail, "51");
    FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Restart, "99");
    FlurryManager::RecordFlurry(FlurryManager::Event_Measure_ADS::Interstial);
    FlurryManager::RecordFlurry(FlurryManager::Event_PhoneQuality::MiddlePhone);
    FlurryManager::RecordFlurry(FlurryManager::Event_Ads::Ads_Reward, "All");
    FlurryManager::RecordFlurry(FlurryManager::Event_Endless::Endless_Restart, "1");
    FlurryManager::RecordFlurry(FlurryManager::Event_Segment::Setment_Down, 4);  // group A: not sent
    std::vector<std::string> expected{"Level(1-50)/Level_Start/50", "Level(51-100)/Level_Fail/51",
                                      "Level(51-100)/Level_Restart/99", "Ads/Interstial/times",
                                      "PhoneQuality/MiddlePhone/times"};
    EXPECT_EQ(events, expected);
}

TEST(FlurryManager, SegmentEventsOnlyInGroupB) {
    SpineLaunch launch;
    // A stored 1 puts the launch in group B, where segment events are sent; the number 6 arrives
    // as text.
    launch.store.SetInt("ABTest_CurrType", 1);
    std::vector<std::string> events;
    Platform::SetAnalyticsObserver([&](std::string_view t, std::string_view n, std::string_view v) {
        events.push_back(std::string(t) + "/" + std::string(n) + "/" + std::string(v));
    });
    FlurryManager::RecordFlurry(FlurryManager::Event_Segment::Segment_Win, 6);
    EXPECT_EQ(events, std::vector<std::string>{"Segment/Segment_Win/6"});
}

// Answers the A/B question and counts how often it was asked.
struct GroupHost : Host {
    bool typeA = true;
    int asked = 0;
    bool GetIsTypeA() override {
        ++asked;
        return typeA;
    }
};

// A stored group wins over the host: with 1 stored the result is B although the host says A, and
// the host is not asked. Without a key the host decides.
TEST(ABTest, GroupFromStoreOrHostOncePerLaunch) {
    struct Case {
        int stored;  // -1: no key
        bool hostSaysA;
        const char* group;
        int asked;
    } cases[] = {{1, true, "B", 0}, {0, false, "A", 0}, {-1, false, "B", 1}, {-1, true, "A", 1}};
    for (const Case& c : cases) {
        // A new launch for each case drops the group remembered from the case before; with it
        // kept, the third case would see group A and a host never asked.
        SpineLaunch launch;
        if (c.stored >= 0) launch.store.SetInt("ABTest_CurrType", c.stored);
        GroupHost host;
        host.typeA = c.hostSaysA;
        Platform::Bind(&host);
        // This and the checks below all need the group, yet the host may be asked only once, so
        // the first answer has to be remembered.
        EXPECT_EQ(ABTest::GetCurrABTypeStr(), c.group);
        EXPECT_EQ(ABTest::IsUseDifficultyLevelLogic(), std::string(c.group) == "B");
        EXPECT_EQ(ABTest::IsBestHasEmpty(), std::string(c.group) == "B");
        EXPECT_FALSE(ABTest::IsEndlessEnable());
        EXPECT_EQ(host.asked, c.asked) << "asked once per launch at most";
        EXPECT_FALSE(launch.store.HasKey("ABTest_CurrType") && c.stored < 0) << "the answer is not stored";
    }
}

}  // namespace
