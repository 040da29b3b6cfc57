// InputRecorder: what the platform queued on the Input, written as an input script, must read back into
// the same input, frame by frame, with the same frame lengths; a killed run keeps its whole frames.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppFrame.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

using namespace engine;

// Everything a game can read of one frame's input, as text.
std::string Snapshot(const Input& input) {
    std::string s =
        "screen " + std::to_string(input.screenWidth()) + "x" + std::to_string(input.screenHeight());
    s += " mouse " + std::to_string(input.mousePosition().x) + "," + std::to_string(input.mousePosition().y);
    for (const Touch& t : input.touches()) {
        s += " | " + std::to_string(t.fingerId) + " " + TouchPhaseName(t.phase) + " " +
             std::to_string(t.position.x) + "," + std::to_string(t.position.y) + " d" +
             std::to_string(t.deltaPosition.x);
    }
    for (int k = 0; k < kKeyCodeCount; ++k) {
        const KeyCode key = static_cast<KeyCode>(k);
        if (input.GetKey(key) || input.GetKeyDown(key) || input.GetKeyUp(key))
            s += std::string(" ") + KeyCodeName(key) + (input.GetKey(key) ? "H" : "") +
                 (input.GetKeyDown(key) ? "D" : "") + (input.GetKeyUp(key) ? "U" : "");
    }
    for (const std::string& tap : input.scriptedTaps()) s += " tap " + tap;
    if (input.wheelDelta() != 0.0f) s += " wheel " + std::to_string(input.wheelDelta());
    if (input.clockSet()) s += " clock " + std::to_string(*input.clockSet());
    return s;
}

// A player's frames: what the platform queues before each, and how long each lasts. It covers the
// cases a script must say carefully: a mouse that moves without its button, a tap quicker than a frame
// (its release waits a frame), a second press of a finger that is down, a finger moving that is not down,
// a release of the mouse button that was never pressed, keys, taps by name and a resize.
struct PlayedFrame {
    float seconds;
    std::function<void(Input&)> queue;
};
const std::vector<PlayedFrame> kPlayed = {
    {1.0f / 60,
     [](Input& in) {
         in.QueueMouseMove({600.25f, 10.0f});
     }},
    {0.021f,
     [](Input& in) {
         in.QueueMouseDown({100, 900});
         in.QueueKey(KeyCode::Left, true);
     }},
    {1.0f / 60,
     [](Input& in) {
         in.QueueMouseMove({130.5f, 905});
         in.QueueMouseMove({161.125f, 910});
         in.QueueTouch(5, TouchPhase::Began, {700, 300});
     }},
    {0.0f,
     [](Input& in) {
         in.QueueMouseUp({170, 910});
         in.QueueMouseDown({171, 911});
         in.QueueMouseUp({172, 912});
         in.QueueTouch(5, TouchPhase::Moved, {710, 300});
         in.QueueTouch(9, TouchPhase::Moved, {1, 1});
         in.QueueKey(KeyCode::Left, false);
         in.QueueKey(KeyCode::Space, true);
         in.QueueKey(KeyCode::Space, false);
     }},
    {0.1f,
     [](Input& in) {
         in.QueueTouch(5, TouchPhase::Began, {720, 310});
         in.Queue(InputEvent::MakeTap("HUD/Sound Btn"));
         in.QueueWheel(-2.5f);
         in.QueueScreenSize(1080, 1920);
     }},
    {1.0f / 60,
     [](Input& in) {
         in.QueueTouch(5, TouchPhase::Canceled, {720, 310});
         in.QueueTouch(0, TouchPhase::Ended, {50, 60});
         in.QueueKey(KeyCode::Escape, true);
         in.QueueKey(KeyCode::Escape, false);
         in.QueueKey(KeyCode::F11, true);
     }},
    {1.0f / 60, [](Input& in) { in.Queue(InputEvent::MakeClock(1551877140)); }},  // a whole minute, as a date
    {1.0f / 60, [](Input&) {}},
};

TEST(InputRecord, ARecordedRunReadsBackAsTheSameInputFrameByFrame) {
    Scene scene;
    Input live;
    live.SetScreenSize(720, 1280);
    InputRecorder recorder({7, 1767225600});
    live.SetRecorder(&recorder);
    scene.services().input = &live;
    std::vector<std::string> seen;
    for (const PlayedFrame& f : kPlayed) {
        f.queue(live);
        AppFrame::Run(scene, f.seconds);
        seen.push_back(Snapshot(live));
    }

    std::string error;
    auto script = ScriptedInput::Parse(recorder.Text(), "recorded", error);
    ASSERT_TRUE(script) << error << "\n" << recorder.Text();
    EXPECT_EQ(script->seed(), 7u);
    EXPECT_EQ(script->clock(), 1767225600);
    ASSERT_TRUE(script->initialScreen());
    Input replay;
    replay.SetScreenSize(script->initialScreen()->first, script->initialScreen()->second);
    for (int frame = 1; frame <= static_cast<int>(kPlayed.size()); ++frame) {
        const size_t i = static_cast<size_t>(frame - 1);
        EXPECT_EQ(script->FrameSeconds(frame), kPlayed[i].seconds) << "frame " << frame;
        script->Feed(replay, frame);
        replay.BeginFrame();
        EXPECT_EQ(Snapshot(replay), seen[i]) << "frame " << frame << "\n" << recorder.Text();
    }
}

TEST(InputRecord, AFileGetsEachWholeFrameAsItEnds) {
    TempFolder folder;
    const auto file = folder.Path() / "run.txt";
    std::string error;
    auto recorder = InputRecorder::Open(file, {1, 0}, error);
    ASSERT_TRUE(recorder) << error;
    Scene scene;
    Input input;
    input.SetRecorder(recorder.get());
    scene.services().input = &input;
    input.QueueMouseDown({10, 20});
    AppFrame::Run(scene, 1.0f / 60);
    input.QueueMouseUp({10, 20});  // queued for frame 2, which has not run
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("seed 1\nclock 0\nscreen 1080 1920\n1 down 10 20\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("up"), std::string::npos) << "frame 2 is not over yet";

    EXPECT_FALSE(InputRecorder::Open(folder.Path() / "no" / "such" / "run.txt", {}, error));
    EXPECT_NE(error.find("cannot write the recording"), std::string::npos) << error;
}

}  // namespace
