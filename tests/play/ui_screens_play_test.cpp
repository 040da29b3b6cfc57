// The screens in whole runs of the game: a scripted player drags the tower round, dies or wins, and taps
// the screens' buttons by name; the trace tells what opened, what was broadcast and the score.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileSettingsStore.h"
#include "game/scene/SimulatedCalendar.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/play/drag_script.h"
#include "tests/play/ringfall_run.h"

namespace {

// Stores a player's progress, runs the program headless on a script of drags and taps, and checks
// in the trace at which frame things happened. In the fixture, Progress must come before Run,
// which writes settings and script to a temp folder, starts the game and returns a Trace to query.
// Tests about a death or a win run twice: a probe finds the frame of the ending, then a second
// script repeats the drags and adds input at offsets from that frame. This relies on equal scripts
// and progress giving equal runs, at 60 frames to the second.
struct Trace {
    std::vector<nlohmann::json> lines;
    int exitCode = -1;

    // Frame of the first line of `kind` naming `name` (message name, screen or analytics name) at or
    // after `from`; -1 when there is none.
    int First(const std::string& kind, const std::string& name, int from = 0) const {
        // Scans in file order, so the answer is the earliest frame only because the trace is
        // written in frame order.
        for (const auto& l : lines) {
            if (l["frame"].get<int>() >= from && Is(l, kind, name)) return l["frame"];
        }
        return -1;
    }
    // Both ends of the range are inclusive: from 101 to 129 counts a line at frame 129. The
    // default end lies far beyond any run here.
    int Count(const std::string& kind, const std::string& name, int from = 0, int to = 1 << 30) const {
        int n = 0;
        for (const auto& l : lines) {
            const int f = l["frame"];
            if (f >= from && f <= to && Is(l, kind, name)) ++n;
        }
        return n;
    }
    // The score the HUD showed at the end of `frame`.
    int ScoreAt(int frame) const {
        int score = 0;
        for (const auto& l : lines) {
            // Stopping at the first later line needs the lines in frame order. The last score at
            // or before the frame wins, and 0 stands when none was traced yet.
            if (l["frame"].get<int>() > frame) break;
            if (l["kind"] == "score") score = l["value"];
        }
        return score;
    }
    int LastFrame() const { return lines.empty() ? 0 : lines.back()["frame"].get<int>(); }

private:
    // For "ui" lines the name carries a suffix: "TipMask+" matches screen "TipMask" with open
    // true, "TipMask-" the same screen with open false. The name must therefore not be empty.
    static bool Is(const nlohmann::json& l, const std::string& kind, const std::string& name) {
        if (l["kind"] != kind) return false;
        if (kind == "ui")
            return l["screen"] == name.substr(0, name.size() - 1) && l["open"] == (name.back() == '+');
        // The contains check comes first because reading a missing key of a const json object with
        // [] is not allowed, and not all kinds of line need a name.
        return l.contains("name") && l["name"] == name;
    }
};

using play::Dying;
using play::Script;

class ScreensPlay : public testing::Test {
protected:
    // Progress stored before the run: the level, and whether the first death of the install is behind.
    void Progress(int level, bool firstDeathDone) {
        level_ = level;
        firstDeathDone_ = firstDeathDone;
    }
    // Plays one run from the stored progress and returns its trace. Failures are reported with
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the caller goes on
    // with whatever was traced.
    Trace Run(const Script& script, int frames, const std::vector<std::string>& extra = {}) {
        // A fresh number gives the run its own data folder, script and trace, so a probe's saved
        // progress cannot leak into the run that repeats it.
        const std::string name = "run" + std::to_string(runs_++);
        const std::filesystem::path data = work_.Path() / (name + "-data");
        std::filesystem::create_directories(data);
        {
            // The store lives in an inner block and is flushed there, so the settings are on disk
            // before the program starts and reads them.
            engine::FileSettingsStore store(data);
            store.SetInt("PlayerPrefs_CurrLevel", level_);
            if (firstDeathDone_) store.SetInt("GameController_FirstDead", 1);
            // Today's daily bonus is collected already, so no dialog greets the run.
            store.SetInt("BonusCount", 0);
            store.SetString("BonusTime", std::to_string(SimulatedCalendar::kEpoch));
            EXPECT_TRUE(store.Flush());
        }
        // The temporary stream closes at the end of this statement, which leaves the script
        // complete before the run opens it.
        std::ofstream(work_.Path() / (name + ".txt")) << script.Text();
        std::vector<std::string> args = {"--headless",  "--frames",    std::to_string(frames),
                                         "--data-dir",  data.string(), "--input",
                                         name + ".txt", "--trace",     name + ".jsonl"};
        args.insert(args.end(), extra.begin(), extra.end());
        play::RunResult r = play::RunRingfall(args, work_.Path());
        Trace t;
        t.exitCode = r.exitCode;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        t.lines = play::ReadTrace(work_.Path() / (name + ".jsonl"));
        return t;
    }

    TempFolder work_;
    int runs_ = 0;
    int level_ = 1;
    bool firstDeathDone_ = false;
};

TEST_F(ScreensPlay, TheFirstDeathOpensTheTipMaskWhoseTapContinuesAfterTwoSeconds) {
    Progress(play::kDyingLevel, false);
    const Trace probe = Run(Dying(1400), 1400);
    const int death = probe.First("message", "Messenger_GameFail");
    ASSERT_GT(death, 0) << "the scripted drags reach a hazard";
    EXPECT_EQ(probe.First("ui", "TipMask+"), death);
    EXPECT_EQ(probe.First("ui", "DeadUI+"), -1);
    const int scoreAtDeath = probe.ScoreAt(death);
    // A score above 0 gives the later comparison its force: a continue that reset the score to 0
    // would be noticed.
    ASSERT_GT(scoreAtDeath, 0);

    Script taps = Dying(death + 400);
    // At 60 frames a second these taps fall 1 s, 1.83 s and 2.08 s after the death, so only the
    // third lies past the 2 s wait.
    taps.At(death + 60, "tap TipMask/Mask")
        .At(death + 110, "tap TipMask/Mask")
        .At(death + 125, "tap TipMask/Mask");
    const Trace t = Run(taps, death + 400);
    EXPECT_EQ(t.First("message", "Messenger_GameFail"), death) << "the same run up to the death";
    EXPECT_EQ(t.Count("message", "Messenger_Revive"), 1);
    EXPECT_EQ(t.First("message", "Messenger_Revive"), death + 125) << "taps in the first 2 s do nothing";
    EXPECT_EQ(t.First("ui", "TipMask-"), death + 125);
    EXPECT_EQ(t.ScoreAt(death + 126), scoreAtDeath) << "the run goes on with its score";
    // Counted over the whole run, so the one message is the start of the game itself.
    EXPECT_EQ(t.Count("message", "Messenger_StartGame"), 1) << "a continue, not a new run";
}

TEST_F(ScreensPlay, ALaterDeathOffersNoContinueWithoutAVideoAndRestartStartsOneRun) {
    Progress(play::kDyingLevel, true);
    const Trace probe = Run(Dying(1400), 1400);
    const int death = probe.First("message", "Messenger_GameFail");
    ASSERT_GT(death, 0);
    EXPECT_EQ(probe.First("ui", "DeadUI+"), death);
    EXPECT_EQ(probe.First("ui", "TipMask+"), -1);

    Script taps = Dying(death + 200);
    // Continue is tapped first, while it must do nothing, then restart twice in one frame and once
    // more in the next. A single click and a single transition prove that the repeats are ignored.
    taps.At(death + 60, "tap ContinueBtn").At(death + 60, "tap RestartBtn").At(death + 60, "tap RestartBtn");
    taps.At(death + 61, "tap RestartBtn");
    const Trace t = Run(taps, death + 200);
    EXPECT_EQ(t.Count("analytics", "Button_Clicks", death), 1) << "restart once, and no continue";
    EXPECT_EQ(t.Count("message", "Messenger_OpenTransitionUI"), 1);
    // Searching from the death skips the message that started the run.
    const int start = t.First("message", "Messenger_StartGame", death);
    ASSERT_GT(start, death + 60);
    EXPECT_EQ(t.Count("message", "Messenger_StartGame", death), 1);
    EXPECT_EQ(t.First("ui", "GameUI+", death), start);
    EXPECT_EQ(t.ScoreAt(start), 0) << "a restart begins from nothing";
}

TEST_F(ScreensPlay, AVideoContinuesOnceAndTheNextDeathOffersNoMore) {
    Progress(play::kDyingLevel, true);
    const std::vector<std::string> dev = {"--host", "dev"};
    const Trace probe = Run(Dying(1400), 1400, dev);
    const int death = probe.First("message", "Messenger_GameFail");
    ASSERT_GT(death, 0);

    Script watch = Dying(death + 1500);
    watch.At(death + 60, "tap ContinueBtn");
    const Trace t = Run(watch, death + 1500, dev);
    EXPECT_EQ(t.First("ui", "AdOverlay+"), death + 60) << "the dev host's video shows";
    const int revive = t.First("message", "Messenger_Revive");
    // 5 s are 300 frames, so the revive is due about 360 frames after the death; two frames either
    // way are allowed.
    EXPECT_NEAR(revive, death + 60 + 300, 2) << "after the 5 s video";
    EXPECT_EQ(t.First("ui", "GameUI+", death), revive);
    EXPECT_EQ(t.ScoreAt(revive), t.ScoreAt(death));

    // Starting at the revive leaves out the first death, so this finds the end of the continued
    // run.
    const int second = t.First("message", "Messenger_GameFail", revive);
    ASSERT_GT(second, revive) << "the continued run dies again";
    EXPECT_EQ(t.First("ui", "DeadUI+", revive), second);
    Script again = Dying(second + 200);
    // The first tap must be repeated to get the same revive and reach the second death at the same
    // frame; the second tap then tries for another continue.
    again.At(death + 60, "tap ContinueBtn").At(second + 60, "tap ContinueBtn");
    const Trace t2 = Run(again, second + 200, dev);
    // Counting from the second death leaves out the video of the first continue.
    EXPECT_EQ(t2.Count("ui", "AdOverlay+", second), 0) << "one continue per run";
    EXPECT_EQ(t2.Count("analytics", "Button_Clicks", second), 0);
}

TEST_F(ScreensPlay, AWinsNextButtonReactsAfterItsFadeAndTheScoreCarriesOn) {
    Progress(1, true);
    const Trace probe = Run(Dying(1400), 1400);
    const int win = probe.First("message", "Messenger_GameSuccess");
    ASSERT_GT(win, 0) << "level 1 is won with these drags";
    EXPECT_EQ(probe.First("ui", "SuccessUI+"), win);
    const int score = probe.ScoreAt(win);

    Script taps = Dying(win + 400);
    // Hidden at 1 s, fading in at 2.1 s, ready at 3 s.
    taps.At(win + 60, "tap NextLevelBtn").At(win + 126, "tap NextLevelBtn").At(win + 180, "tap NextLevelBtn");
    const Trace t = Run(taps, win + 400);
    EXPECT_EQ(t.Count("message", "Messenger_OpenTransitionUI"), 1);
    EXPECT_EQ(t.First("message", "Messenger_OpenTransitionUI"), win + 180);
    const int start = t.First("message", "Messenger_StartGame", win);
    ASSERT_GT(start, win + 180);
    EXPECT_EQ(t.ScoreAt(start), score) << "the next level keeps the score";
    EXPECT_EQ(t.Count("message", "Messenger_StartGame", win), 1);
}

TEST_F(ScreensPlay, TheBackKeyPausesWithTheQuitPromptAndItsQuitButtonEndsTheRun) {
    Progress(1, true);
    Script s(25, 12, 400);
    // The second back comes while the prompt is open and the third 5 frames after its close
    // button, so both are ignored. The one at 200 finds the prompt gone and opens it again.
    s.At(100, "back").At(110, "back").At(130, "tap QuitCloseBtn").At(135, "back").At(200, "back");
    s.At(230, "tap QuitBtn");
    const Trace t = Run(s, 400);
    EXPECT_EQ(t.Count("ui", "QuitUI+"), 2) << "not again while open, nor while closing";
    EXPECT_EQ(t.First("ui", "QuitUI+"), 100);
    EXPECT_EQ(t.First("ui", "QuitUI+", 101), 200);
    // The range ends just before the close tap at 130. The next check starts at 160, after the
    // closing, and stops before the prompt reopens at 200.
    EXPECT_EQ(t.Count("message", "Messenger_BallHitCollider", 101, 129), 0) << "the game is paused";
    EXPECT_GT(t.Count("message", "Messenger_BallHitCollider", 160, 199), 0) << "and runs again";
    // The run was given 400 frames, so a last line at 230 shows that the button ended it; Run also
    // expects exit code 0.
    EXPECT_EQ(t.LastFrame(), 230) << "the quit button ends the run";
}

}  // namespace

// On a keyboard, Space or Enter presses the main button of the screen in front, when a tap would: the
// tip mask's continue, the fail screen's restart (no video is offered without a host), the success
// screen's next level; too early, nothing happens, as with a tap.
TEST_F(ScreensPlay, SpaceOrEnterPressesTheMainButtonOfTheScreenInFront) {
    struct Case {
        int level;
        bool firstDeathDone;
        const char* ending;    // what opens the screen
        const char* key;       // space or enter
        int early, late;       // frames after the ending to press at (early 0: no early press)
        const char* expected;  // what the late press broadcasts
    } cases[] = {
        {play::kDyingLevel, false, "Messenger_GameFail", "space", 60, 125, "Messenger_Revive"},
        {play::kDyingLevel, true, "Messenger_GameFail", "enter", 0, 60, "Messenger_OpenTransitionUI"},
        {1, true, "Messenger_GameSuccess", "space", 60, 180, "Messenger_OpenTransitionUI"},
    };
    for (const Case& c : cases) {
        Progress(c.level, c.firstDeathDone);
        const int end = Run(Dying(1400), 1400).First("message", c.ending);
        ASSERT_GT(end, 0) << c.ending;
        Script keys = Dying(end + 300);
        for (int at : {end + c.early, end + c.late}) {
            // An early offset of 0 lands on the ending's own frame and stands for no early press,
            // so it is skipped.
            if (at == end) continue;
            keys.At(at, std::string("key ") + c.key + " down")
                .At(at + 1, std::string("key ") + c.key + " up");
        }
        const Trace t = Run(keys, end + 300);
        EXPECT_EQ(t.First("message", c.ending), end) << "the same run up to the screen";
        // First finds the earliest message, so an early press that worked would fail here: in the
        // first case it would give end + 60 instead of end + 125.
        EXPECT_EQ(t.First("message", c.expected, end), end + c.late) << c.ending << " " << c.key;
    }
}

TEST_F(ScreensPlay, TheMKeySwitchesTheSoundAsTheHudsButtonDoes) {
    Progress(1, true);
    Script s(25, 12, 200);
    // The second press is held for two frames instead of one, and must still switch the sound just
    // once.
    s.At(100, "key m down").At(101, "key m up").At(150, "key m down").At(152, "key m up");
    const Trace t = Run(s, 200);
    std::vector<std::pair<int, std::string>> volumes;
    for (const auto& l : t.lines) {
        // The kind is tested first, so "key" is read only on lines about stored settings.
        if (l["kind"] == "prefs" && l["key"] == "PlayerPrefs_VolumeBg")
            volumes.emplace_back(l["frame"], l["value"]);
    }
    // The whole list is compared, so an extra write, such as one on releasing the key, would fail
    // the test too.
    const std::vector<std::pair<int, std::string>> expected = {{100, "0"}, {150, "1"}};
    EXPECT_EQ(volumes, expected);
}
