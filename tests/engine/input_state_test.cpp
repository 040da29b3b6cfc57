// Input: how queued platform events become the state of each frame.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// "0 Began 540,960 d0,0" per touch, then the mouse: "mouse DHU @x,y" with the flags that are set.
std::string Describe(const Input& in) {
    // A stream prints 540 where to_string would print 540.000000, which keeps the expected strings
    // short.
    std::ostringstream out;
    for (const engine::Touch& t : in.touches()) {
        out << t.fingerId << " " << engine::TouchPhaseName(t.phase) << " " << t.position.x << ","
            << t.position.y << " d" << t.deltaPosition.x << "," << t.deltaPosition.y << " | ";
    }
    // D, H and U stand between two fixed spaces, so an idle mouse reads "mouse  @" with both of
    // them. The expected strings need that double space.
    out << "mouse " << (in.GetMouseButtonDown(0) ? "D" : "") << (in.GetMouseButton(0) ? "H" : "")
        << (in.GetMouseButtonUp(0) ? "U" : "") << " @" << in.mousePosition().x << "," << in.mousePosition().y;
    return out.str();
}

// One step is one frame. An empty queue function means the platform reported nothing, which is how
// the tests watch a state age.
struct FrameStep {
    std::function<void(Input&)> queue;  // what the platform reports before the frame
    std::string expected;               // Describe() during the frame
};

// A single Input lives through all the steps, so each expectation depends on the frames before it
// and steps cannot be reordered freely.
void RunFrames(const std::vector<FrameStep>& steps) {
    Input in;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Calling an empty std::function throws, so the nullptr steps must be skipped; their frame
        // still begins below.
        if (steps[i].queue) steps[i].queue(in);
        in.BeginFrame();
        EXPECT_EQ(Describe(in), steps[i].expected) << "frame " << i + 1;
    }
}

TEST(InputTouches, TheMouseIsTouchZeroThroughADrag) {
    RunFrames({
        {[](Input& in) {
             in.QueueMouseMove({100, 50});
         },
         "mouse  @100,50"},  // hover: no touch
        {[](Input& in) {
             in.QueueMouseDown({540, 960});
         },
         "0 Began 540,960 d0,0 | mouse DH @540,960"},
        {nullptr, "0 Stationary 540,960 d0,0 | mouse H @540,960"},
        {[](Input& in) {
             // Moves within one frame merge. The touch ends at 600,970 and its delta is measured
             // from the previous frame's 540,960, giving 60,10 and not the 40,10 of the last move
             // alone.
             in.QueueMouseMove({560, 960});
             in.QueueMouseMove({600, 970});
         },
         "0 Moved 600,970 d60,10 | mouse H @600,970"},
        {[](Input& in) {
             // The release brings its own position, so the Ended frame still has a delta: 610 -
             // 600 = 10.
             in.QueueMouseUp({610, 970});
         },
         "0 Ended 610,970 d10,0 | mouse U @610,970"},
        {nullptr, "mouse  @610,970"},
    });
}

// A game that polls once per frame would miss a tap that began and ended between two polls, so the
// phases are spread over frames.
TEST(InputTouches, BeganAndEndedEachLastAFrameEvenWhenQuickerThanAFrame) {
    RunFrames({
        {[](Input& in) {
             // Frame 1 takes only the press. Frame 2 takes the move and the release, ending at
             // 40,20 with a delta of 40 - 10 = 30. The last move waits for frame 3, so the mouse
             // does not jump to 50,50 while the touch is still ending at 40,20.
             in.QueueMouseDown({10, 20});
             in.QueueMouseMove({30, 20});
             in.QueueMouseUp({40, 20});
             in.QueueMouseMove({50, 50});  // the mouse goes on without its button
         },
         "0 Began 10,20 d0,0 | mouse DH @10,20"},
        {nullptr, "0 Ended 40,20 d30,0 | mouse U @40,20"},
        {nullptr, "mouse  @50,50"},
    });
}

TEST(InputTouches, APressRightAfterAReleaseStartsAFreshTouch) {
    RunFrames({
        {[](Input& in) {
             in.QueueMouseDown({10, 10});
         },
         "0 Began 10,10 d0,0 | mouse DH @10,10"},
        {[](Input& in) {
             // Both events arrive before frame 2, but touch 0 can show only one phase there, so
             // the press is held until frame 3. It then starts with a delta of 0,0, not the
             // 190,290 between the two places.
             in.QueueMouseUp({10, 10});
             in.QueueMouseDown({200, 300});
         },
         "0 Ended 10,10 d0,0 | mouse U @10,10"},
        {nullptr, "0 Began 200,300 d0,0 | mouse DH @200,300"},
    });
}

TEST(InputTouches, FingersKeepTheOrderTheyTouchedDownIn) {
    RunFrames({
        {[](Input& in) {
             // Finger 2 is queued first and stays first despite its higher number. The mouse stays
             // at 0,0 without flags, because only touch 0 is tied to it.
             in.QueueTouch(2, TouchPhase::Began, {1, 1});
             in.QueueTouch(1, TouchPhase::Began, {2, 2});
         },
         "2 Began 1,1 d0,0 | 1 Began 2,2 d0,0 | mouse  @0,0"},
        {[](Input& in) {
             // A canceled touch is still listed for this frame, so a game can react to it, and is
             // removed at the next one, where finger 1 moves up to first place.
             in.QueueTouch(2, TouchPhase::Canceled, {1, 1});
             in.QueueTouch(1, TouchPhase::Moved, {5, 2});
         },
         "2 Canceled 1,1 d0,0 | 1 Moved 5,2 d3,0 | mouse  @0,0"},
        {nullptr, "1 Stationary 5,2 d0,0 | mouse  @0,0"},
    });
}

TEST(InputTouches, NewsOfFingersThatAreNotDownIsDropped) {
    RunFrames({
        {[](Input& in) {
             // Dropped means not kept for later: when finger 3 does touch down in the next frame,
             // it starts as a plain Began with no delta.
             in.QueueTouch(3, TouchPhase::Moved, {1, 1});
             in.QueueTouch(4, TouchPhase::Ended, {1, 1});
         },
         "mouse  @0,0"},
        {[](Input& in) {
             in.QueueTouch(3, TouchPhase::Began, {1, 1});
         },
         "3 Began 1,1 d0,0 | mouse  @0,0"},
        // A second Began for a finger that is down moves it instead of adding a twin.
        {[](Input& in) {
             in.QueueTouch(3, TouchPhase::Began, {4, 1});
         },
         "3 Moved 4,1 d3,0 | mouse  @0,0"},
    });
}

// State must hold still between two BeginFrame calls, so that all code running in one frame sees
// the same input.
TEST(InputTouches, EventsQueuedDuringAFrameWaitForTheNext) {
    Input in;
    in.BeginFrame();
    in.QueueMouseDown({1, 2});
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetMouseButton(0));
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    // Both calls must lead to the same stored touch, not to equal copies, hence the comparison of
    // addresses.
    EXPECT_EQ(in.FindTouch(0), &in.GetTouch(0));
    EXPECT_EQ(in.FindTouch(1), nullptr);
    EXPECT_FALSE(in.GetMouseButton(1));  // only the first button exists
}

TEST(InputKeys, TheBackKeyIsReleasedForExactlyOneFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> perFrame;  // key events queued before each frame (true = down)
        std::vector<bool> released;               // BackKeyReleased() in each frame
        // What GetKey() returns in each frame.
        std::vector<bool> held;
    };
    // In the first row the key is released but not held in the same frame: unlike a touch, a quick
    // key press is not spread over two frames. A release counts only after a press, and a repeated
    // press changes nothing, so the last row gives a single release.
    const Case cases[] = {
        {"press and release within a frame",
         {{true, false}, {}, {}},
         {true, false, false},
         {false, false, false}},
        {"held for two frames",
         {{true}, {}, {false}, {}},
         {false, false, true, false},
         {true, true, false, false}},
        {"a release without its press", {{false}, {}}, {false, false}, {false, false}},
        {"two presses in a row", {{true}, {true}, {false}}, {false, false, true}, {true, true, false}},
    };
    for (const Case& c : cases) {
        // A new Input for each row, so a key left down by one cannot affect the next.
        Input in;
        for (size_t f = 0; f < c.perFrame.size(); ++f) {
            for (bool down : c.perFrame[f]) in.QueueKey(KeyCode::Escape, down);
            in.BeginFrame();
            EXPECT_EQ(in.BackKeyReleased(), c.released[f]) << c.name << ", frame " << f + 1;
            EXPECT_EQ(in.GetKey(KeyCode::Escape), c.held[f]) << c.name << ", frame " << f + 1;
            EXPECT_FALSE(in.GetKeyUp(KeyCode::Backspace)) << c.name;
        }
    }
}

TEST(InputKeys, DownAndUpAreSeparateFlagsPerKey) {
    Input in;
    in.QueueKey(KeyCode::Backspace, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Backspace));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    // Nothing was queued in between, so this frame shows the difference: the Down flag lasts one
    // frame, while GetKey stays true until a release arrives.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(in.GetKey(KeyCode::Backspace));
}

TEST(InputScreen, SizeChangesAtTheFrameAndIgnoresAnEmptyWindow) {
    Input in;
    EXPECT_EQ(in.screenWidth(), Input::kDefaultScreenWidth);
    EXPECT_EQ(in.screenHeight(), Input::kDefaultScreenHeight);
    // A queued size waits for BeginFrame like other events, which is why the default is still read
    // on the next line.
    in.QueueScreenSize(720, 1280);
    EXPECT_EQ(in.screenWidth(), Input::kDefaultScreenWidth);
    in.BeginFrame();
    EXPECT_EQ(in.screenWidth(), 720);
    EXPECT_EQ(in.screenHeight(), 1280);
    in.QueueScreenSize(0, 0);  // minimised
    in.BeginFrame();
    EXPECT_EQ(in.screenWidth(), 720);
    // One side out of range rejects the pair as a whole: the height stays 1280 although 100 alone
    // would be acceptable.
    in.SetScreenSize(-5, 100);
    EXPECT_EQ(in.screenHeight(), 1280);
}

// Several taps in one frame are kept together and in order, and the next BeginFrame clears them.
TEST(InputTaps, ScriptedTapsLastOneFrame) {
    Input in;
    in.Queue(engine::InputEvent::MakeTap("HUD/Pause"));
    in.Queue(engine::InputEvent::MakeTap("Main Menu/Play"));
    in.BeginFrame();
    EXPECT_EQ(in.scriptedTaps(), (std::vector<std::string>{"HUD/Pause", "Main Menu/Play"}));
    in.BeginFrame();
    EXPECT_TRUE(in.scriptedTaps().empty());
}

}  // namespace
