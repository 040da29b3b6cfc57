// HeadlessApp and AppFrame: frames of exactly 1/60 s, scripted input arriving in its frame, settings saved
// after the frame that wrote them, and runs that repeat exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AppFrame.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/Trace.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

// Writes what it sees each frame to the trace and counts its fixed steps; saves a key on chosen frames.
class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // Matched against frameCount, which is 1 in the first frame.
    std::vector<int> saveOnFrames;
    int fixedSteps = 0;
    std::vector<std::string> seen;  // "frame:what" for presses, releases and the back key

    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        auto& services = scene().services();
        int frame = time().frameCount;
        const engine::Input& in = *services.input;
        if (in.GetMouseButtonDown(0)) seen.push_back(std::to_string(frame) + ":down");
        if (in.GetMouseButtonUp(0)) seen.push_back(std::to_string(frame) + ":up");
        if (in.BackKeyReleased()) seen.push_back(std::to_string(frame) + ":back");
        // The roll depends on the scene's seed and x on the scripted pointer, so the trace text
        // changes when either of them does. The roll is drawn only when a trace is set, and Rig
        // always sets one, if only the null trace.
        if (services.trace)
            services.trace->Write("probe", {{"roll", random().Range(0, 1000)}, {"x", in.mousePosition().x}});
        // Writes the settings without saving them, so whatever reaches the store's Persist was put
        // there by the frame loop or the quit.
        for (int f : saveOnFrames) {
            if (f == frame) services.settings->SetInt("Frame", frame);
        }
    }
};

// Notes the frame of every save; can be told to fail.
class RecordingStore : public engine::MemorySettingsStore {
public:
    // Keeps a reference to the scene's clock, so the scene has to outlive the store.
    explicit RecordingStore(const engine::Time& time) : time_(time) {}
    std::vector<int> savedAtFrames;
    bool fail = false;

protected:
    // A refused save returns before it is noted, so savedAtFrames lists only the saves that
    // succeeded.
    bool Persist(const engine::SettingsEntries&) override {
        if (fail) return false;
        savedAtFrames.push_back(time_.frameCount);
        return true;
    }

private:
    const engine::Time& time_;
};

struct Rig {
    // The scene has to be declared before the store, because members are built in declaration
    // order and the store takes the scene's clock. The services hold raw pointers to the other
    // members, so a Rig must stay where it was built and not be copied or moved.
    explicit Rig(uint64_t seed = 1) : scene(seed), store(scene.time()) {
        auto& s = scene.services();
        s.input = &input;
        s.settings = &store;
        s.trace = &nullTrace;
        recorder = scene.CreateGameObject("recorder")->AddComponent<Recorder>();
    }
    engine::Scene scene;
    engine::Input input;
    RecordingStore store;
    engine::Trace nullTrace;
    Recorder* recorder;
};

// A script that does not parse fails the test with the parser's message. The caller still gets an
// empty script, so the rest of the test can run.
engine::ScriptedInput Script(std::string_view text) {
    std::string error;
    auto script = engine::ScriptedInput::Parse(text, "test.txt", error);
    EXPECT_TRUE(script) << error;
    return script.value_or(engine::ScriptedInput{});
}

TEST(AppHeadless, SixtyFramesAreOneSecondOfFiftyFixedSteps) {
    Rig rig;
    EXPECT_EQ(engine::HeadlessApp(rig.scene, nullptr).Run(60), 0);
    EXPECT_EQ(rig.scene.time().frameCount, 60);
    EXPECT_NEAR(rig.scene.time().unscaledTime, 1.0f, 1e-4f);
    EXPECT_NEAR(rig.scene.time().realtimeSinceStartup, 1.0f, 1e-4f);
    // 50 steps in one second is one step per 0.02 s, longer than a frame of 1/60 s, so some frames
    // run no fixed step at all.
    EXPECT_EQ(rig.recorder->fixedSteps, 50);
}

TEST(AppHeadless, ScriptedEventsArriveInTheFrameTheyAreKeyedBy) {
    Rig rig;
    // The press in frame 9 has no release, so the expected list ends with it although the run goes
    // on to frame 10.
    engine::ScriptedInput script = Script("3 down 10 20\n3 up 10 20\n7 back\n9 down 5 5\n");
    EXPECT_EQ(engine::HeadlessApp(rig.scene, &script).Run(10), 0);
    // The release in frame 3 waits a frame so the press is seen on its own.
    EXPECT_EQ(rig.recorder->seen, (std::vector<std::string>{"3:down", "4:up", "7:back", "9:down"}));
}

TEST(AppHeadless, SettingsAreSavedAfterTheFrameThatWroteThem) {
    Rig rig;
    rig.recorder->saveOnFrames = {1};
    // Runs a single frame without HeadlessApp, so there is no quit and no second save: frame 1 is
    // noted once.
    EXPECT_TRUE(engine::AppFrame::Run(rig.scene, engine::HeadlessApp::kFrameSeconds));
    EXPECT_FALSE(rig.store.IsDirty());  // nothing the frame wrote waits for the next frame
    EXPECT_EQ(rig.store.savedAtFrames, std::vector<int>{1});

    rig.recorder->saveOnFrames = {3, 5};
    // The frame count carries on from 1, so these four frames are 2 to 5. The clock still reads 5
    // when the quit saves, which is why 5 is noted twice.
    EXPECT_EQ(engine::HeadlessApp(rig.scene, nullptr).Run(4), 0);
    // Frames 3 and 5, then the save on quit after the last frame.
    EXPECT_EQ(rig.store.savedAtFrames, (std::vector<int>{1, 3, 5, 5}));
}

TEST(AppHeadless, AFailedSaveAtTheEndFailsTheRun) {
    Rig rig;
    rig.store.fail = true;
    rig.recorder->saveOnFrames = {1};
    // The only write is in frame 1, yet the failure has to show in the exit status after all three
    // frames.
    EXPECT_EQ(engine::HeadlessApp(rig.scene, nullptr).Run(3), 1);
}

TEST(AppHeadless, AFailedTraceFailsTheRun) {
    std::string error;
    // On Linux /dev/full opens normally and then refuses writes as if the disk were full, so the
    // failure comes during the run and not at Open.
    auto full = engine::Trace::Open("/dev/full", error);
    if (!full) GTEST_SKIP() << "no /dev/full here: " << error;
    Rig rig;
    // The services hold a plain pointer and the unique owner stays here. It is declared before the
    // rig and so outlives it.
    rig.scene.services().trace = full.get();
    engine::LogCapture log;
    EXPECT_EQ(engine::HeadlessApp(rig.scene, nullptr).Run(2), 1);
}

TEST(AppHeadless, AScriptNeedsAnInputAndAScriptPastTheEndIsWarnedAbout) {
    Rig rig;
    engine::ScriptedInput script = Script("50 back\n");
    engine::LogCapture log;
    rig.scene.services().input = nullptr;
    // The run has to be refused before its first frame, since Recorder::Update dereferences the
    // input.
    EXPECT_EQ(engine::HeadlessApp(rig.scene, &script).Run(2), 1);
    EXPECT_TRUE(log.Contains("Scripted input needs an Input"));

    rig.scene.services().input = &rig.input;
    EXPECT_EQ(engine::HeadlessApp(rig.scene, &script).Run(2), 0);
    EXPECT_TRUE(log.Contains("The input script has events up to frame 50; the run stops at frame 2"));
}

std::string TraceOfRun(uint64_t seed, const engine::ScriptedInput& script,
                       const std::filesystem::path& file) {
    Rig rig(seed);
    std::string error;
    auto trace = engine::Trace::Open(file, error);
    EXPECT_TRUE(trace) << error;
    // Without a clock the lines would not carry the frame and time that the caller looks for.
    trace->SetClock(&rig.scene.time());
    rig.scene.services().trace = trace.get();
    EXPECT_EQ(engine::HeadlessApp(rig.scene, &script).Run(30), 0);
    // Closes the file before it is read back. The services still point at the trace, so the scene
    // must not run another frame after this.
    trace.reset();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AppHeadless, TheSameSeedAndInputGiveTheSameTrace) {
    TempFolder folder;
    engine::ScriptedInput script = Script("2 down 100 100\n5 move 300 100\n9 up 300 100\n");
    std::string first = TraceOfRun(7, script, folder.Path() / "a.jsonl");
    std::string again = TraceOfRun(7, script, folder.Path() / "b.jsonl");
    std::string other = TraceOfRun(8, script, folder.Path() / "c.jsonl");
    // Recorder writes one probe line per frame and nothing else here writes to the trace, so 30
    // frames make 30 lines.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 30);
    // Frame 30 at 60 frames a second is 30 / 60 = 0.5 s.
    EXPECT_NE(first.find(R"({"frame":30,"time":0.5,"kind":"probe")"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("x":300.0)"), std::string::npos) << first;
    EXPECT_EQ(first, again);
    // The input is the same in both runs, so the rolls drawn from seed 8 have to make the
    // difference.
    EXPECT_NE(first, other);
}

}  // namespace
