// Animator: playing authored states on the object's transform, restarting, one-shot and looping states,
// linear and smooth tracks, unknown states, and states coming from a prefab file.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "prefab_fixture.h"

namespace engine {
namespace {

// Drives Animator the way a running game does: a fixture puts one on an object in a real scene, a
// test plays a state by name, steps whole frames and reads the transform back. The frame length is
// fixed, so a number of frames stands for an exact moment in a state, such as 6 frames for 0.1 s.
// A second fixture adds layers and a child object, a table checks single tracks without a scene,
// and the last test loads its states from a prefab file.
constexpr float kFrame = 1.0f / 60.0f;

// Names no child path, so the track acts on the animator's own object.
AnimationTrack Track(AnimatedProperty p, std::vector<AnimationKey> keys,
                     Interpolation interpolation = Interpolation::Linear) {
    return AnimationTrack(p, std::move(keys), interpolation);
}

// "idle": holds scale 1. "bounce": squashes y to 0.5 at 0.1 s and back to 1 at 0.3 s, once.
// "spin": a full turn about y each second, looping.
std::vector<AnimationState> TestStates() {
    // The fields run name, length, loop, tracks, and an optional layer after them. "slide" moves
    // and also holds scale 2, so a test can tell from the scale alone that it has been applied.
    return {
        {"idle", 0.1f, false, {Track(AnimatedProperty::LocalScale, {{0, {1, 1, 1}}})}},
        {"bounce",
         0.3f,
         false,
         {Track(AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.1f, {1, 0.5f, 1}}, {0.3f, {1, 1, 1}}})}},
        {"spin", 1.0f, true, {Track(AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, 360, 0}}})}},
        {"slide",
         1.0f,
         false,
         {Track(AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {4, 0, 0}}}),
          Track(AnimatedProperty::LocalScale, {{0, {2, 2, 2}}}, Interpolation::Smooth)}},
    };
}

class AnimatorTest : public ::testing::Test {
protected:
    void Frames(int n) {
        // Frames go through the scene, so the animator advances by the scene's scaled time and not
        // by a direct call.
        for (int i = 0; i < n; ++i) scene.RunFrame(kFrame);
    }
    float ScaleY() const { return animator->transform()->localScale().y; }

    // Members are built in this order and destroyed in reverse. The log capture therefore outlives
    // the scene, and the scene exists before the animator's initialiser creates an object in it.
    LogCapture log;
    Scene scene;
    // The scene owns the object; this is a plain pointer that is good for as long as the scene
    // lives.
    Animator* animator = [this] {
        auto* a = scene.CreateGameObject("part")->AddComponent<Animator>();
        a->states = TestStates();
        return a;
    }();
};

TEST_F(AnimatorTest, NothingPlaysBeforeTheFirstPlay) {
    Frames(5);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_EQ(animator->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatorTest, PlayShowsTheFirstFrameAtOnce) {
    // No frame runs in this test, so what it sees was applied inside Play itself. The scale is the
    // telling check, as position 0 is also the default.
    animator->Play("slide");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_TRUE(animator->IsPlaying("slide"));
    EXPECT_FALSE(animator->IsPlaying("idle"));
    EXPECT_EQ(animator->currentState(), "slide");
    EXPECT_EQ(animator->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(animator->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(AnimatorTest, OneShotStateRunsToItsLastFrameAndStops) {
    animator->Play("bounce");
    Frames(6);  // 0.1 s
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
    // Halfway between the keys at 0.1 s (0.5) and 0.3 s (1), hence 0.75.
    Frames(6);  // 0.2 s: half way back
    EXPECT_NEAR(ScaleY(), 0.75f, 1e-3f);
    EXPECT_TRUE(animator->IsPlaying());
    // 19 frames in total, one more than the 18 that make 0.3 s, so rounding in the summed time
    // can't leave the state just short of its end.
    Frames(7);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->currentState(), "bounce") << "a finished state stays current";
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    // The time stops at the state's length and doesn't keep the extra frame.
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.3f);
    // A scale no state uses: if the finished state were still writing, it would put 1 back.
    animator->transform()->SetLocalScale({3, 3, 3});
    Frames(3);
    EXPECT_FLOAT_EQ(ScaleY(), 3.0f) << "a finished state lets the transform be";
}

TEST_F(AnimatorTest, PlayRestartsTheState) {
    animator->Play("bounce");
    Frames(6);
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
    // Playing the state that is already current goes back to time 0 and shows its first frame at
    // once, so the scale jumps from 0.5 to 1 before a frame runs.
    animator->Play("bounce");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    // 0.05 s is half of the way down from 1 to 0.5.
    Frames(3);
    EXPECT_NEAR(ScaleY(), 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, IdleThenBounceAsAPieceDoesOnEveryHit) {
    // No frame comes between the two calls, so the second must fully replace the first.
    animator->Play("idle");
    animator->Play("bounce");
    EXPECT_EQ(animator->currentState(), "bounce");
    Frames(6);
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndKeepsPlaying) {
    animator->Play("spin");
    Frames(15);  // a quarter turn
    // A quarter turn about y takes forward from +z to +x, which avoids comparing angles that may
    // read as 90 or 450.
    Vector3 forward = animator->transform()->forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    // 75 frames are 1.25 s, which wraps to 0.25 s and so gives the same direction.
    Frames(60);  // one more full turn
    forward = animator->transform()->forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_LT(animator->stateTime(), 1.0f);
}

TEST_F(AnimatorTest, UnknownStateWarnsOnceAndChangesNothing) {
    // The bounce is taken to its deepest point first, so a failed Play that reset or stopped it
    // would show in the scale.
    animator->Play("bounce");
    Frames(6);
    animator->Play("jump");
    animator->Play("jump");
    animator->Play("fall");
    // The warning is given once per name: the second "jump" is silent, while "fall" still gets its
    // own line.
    EXPECT_EQ(log.Count("Animator on \"part\" has no state \"jump\""), 1);
    EXPECT_EQ(log.Count("has no state \"fall\""), 1);
    EXPECT_EQ(log.Lines().front().level, LogLevel::Warning);
    EXPECT_EQ(animator->currentState(), "bounce");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator->Play("bounce");
    // 0.05 s into the bounce, while the scale is still changing, so a clock that went on running
    // would be noticed.
    Frames(3);
    const float held = ScaleY();
    animator->SetEnabled(false);
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleY(), held);
    animator->SetEnabled(true);
    // The 10 disabled frames don't count: 3 frames before and 3 after make 0.1 s, the deepest
    // squash.
    Frames(3);
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, StateWithoutLengthShowsItsFrameAndIsDone) {
    // The state is marked as looping, yet with length 0 there is nothing to wrap around, so it
    // must count as done right after Play.
    animator->states.push_back(
        {"pose", 0.0f, true, {Track(AnimatedProperty::LocalPosition, {{0, {0, 7, 0}}})}});
    animator->Play("pose");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->transform()->localPosition(), Vector3(0, 7, 0));
    // Two more frames make sure that updating after a zero-length state does no harm.
    Frames(2);
}

TEST_F(AnimatorTest, TimeScaleSlowsTheAnimation) {
    // 12 frames are 0.2 s of real time, halved by the time scale.
    scene.time().timeScale = 0.5f;
    animator->Play("bounce");
    Frames(12);  // 0.1 s of game time
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
}

// The squash of a bouncing ball is authored slow and played fast: a speed of 6 plays 0.3 s in 0.05 s.
TEST_F(AnimatorTest, APlaybackSpeedRunsTheStateFasterAndStopHoldsThePose) {
    // An unknown name is reported through the return value, so the caller can tell that no speed
    // was set.
    EXPECT_FALSE(animator->SetSpeed("missing", 6.0f));
    ASSERT_TRUE(animator->SetSpeed("bounce", 6.0f));
    animator->Play("bounce");
    scene.RunFrame(1.0f / 60.0f);  // 0.1 s of the state: the deepest squash
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
    // Three frames at speed 6 cover 3 * 6 / 60 = 0.3 s, the whole state.
    scene.RunFrame(1.0f / 60.0f);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(ScaleY(), 1.0f, 1e-3f);

    animator->Play("spin");
    Frames(15);  // a quarter of a turn at speed 1
    // Stop ends playback without going back to the first frame. The yaw is read right after it and
    // must be the same 10 frames later.
    animator->Stop();
    const float yaw = animator->transform()->localEulerAngles().y;
    Frames(10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(animator->transform()->localEulerAngles().y, yaw, 1e-3f);
    // Confirms that the held angle is the quarter turn and not 0, which would also have stayed
    // unchanged.
    EXPECT_NEAR(yaw, 90.0f, 1.0f);
}

// The keys in the table move along x alone, so one float is enough for the expected result.
struct TrackCase {
    const char* name;
    Interpolation interpolation;
    std::vector<AnimationKey> keys;
    float time;
    float expectedX;
};

// Gives GoogleTest a readable name for a failing row; the key list would say little.
void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackValue : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackValue, Interpolates) {
    const TrackCase& c = GetParam();
    // The track is evaluated on its own, with no animator or scene, so a failure here points at
    // the interpolation.
    AnimationTrack track(AnimatedProperty::LocalPosition, c.keys, c.interpolation);
    EXPECT_NEAR(track.Evaluate(c.time).x, c.expectedX, 1e-4f);
}

// The value rises and then falls, so the middle key is a turning point.
const std::vector<AnimationKey> kUpDown = {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {0, 0, 0}}};
// The value keeps rising through the middle key, so a smooth track has a slope there.
const std::vector<AnimationKey> kRamp = {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {20, 0, 0}}};

// Smooth rows on kUpDown follow the smoothstep, as both ends of a segment are at rest: at 0.9 it
// is 3 * 0.81 - 2 * 0.729 = 0.972. On kRamp the middle key has slope 10, so at 1.5 the value is
// the midpoint 15 plus 0.125 * 10 = 16.25.
INSTANTIATE_TEST_SUITE_P(
    Core, TrackValue,
    ::testing::Values(
        TrackCase{"LinearMiddle", Interpolation::Linear, kUpDown, 0.5f, 5.0f},
        TrackCase{"LinearAfterTheTurn", Interpolation::Linear, kUpDown, 1.25f, 7.5f},
        TrackCase{"LinearPastTheEnd", Interpolation::Linear, kUpDown, 5.0f, 0.0f},
        TrackCase{"SmoothEasesOut", Interpolation::Smooth, kUpDown, 0.25f, 10 * 0.15625f},
        // At the turning key the motion rests: no overshoot above 10.
        TrackCase{"SmoothRestsAtTheTurn", Interpolation::Smooth, kUpDown, 0.9f, 10 * 0.972f},
        // Through a key that does not turn, the slope carries on: at rest only at the ends.
        TrackCase{"SmoothThroughAStraightKey", Interpolation::Smooth, kRamp, 1.0f, 10.0f},
        TrackCase{"SmoothStraightKeySlope", Interpolation::Smooth, kRamp, 1.5f, 16.25f},
        TrackCase{"UnsortedKeys", Interpolation::Linear, {{1, {10, 0, 0}}, {0, {0, 0, 0}}}, 0.5f, 5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Layers, speed, cross-fades and switching a child: the feedback of a ring part, where a squash on one
// layer and a light on another play at once.
class AnimatorLayers : public AnimatorTest {
protected:
    // The base fixture has already made the animator, so the child can hang under it here. The
    // child starts switched off, which makes its activation by the first key visible.
    AnimatorLayers() {
        light = scene.CreateGameObject("light", animator->transform());
        light->SetActive(false);
        // The active track reads the x of its keys, 1 for on and 0 for off, and finds the child by
        // the path "light". The second track moves the parent, and the final 1 puts the state on
        // its own layer.
        animator->states.push_back(
            {"flash",
             0.4f,
             false,
             {AnimationTrack(AnimatedProperty::Active, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}},
                             Interpolation::Linear, "light"),
              Track(AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.4f, {0, 2, 0}}})},
             1});
        // Moves the bounce away from layer 0, where "idle" and "slide" stay.
        animator->State("bounce")->layer = 2;
    }
    GameObject* light = nullptr;
};

TEST_F(AnimatorLayers, StatesOnTwoLayersPlayTogetherAndAnActiveTrackSwitchesTheChild) {
    animator->Play("bounce");
    animator->Play("flash");
    // The child is switched on by Play itself, before a frame has run.
    EXPECT_TRUE(light->activeSelf());
    Frames(6);  // 0.1 s
    EXPECT_TRUE(animator->IsPlaying("bounce")) << "playing the flash on its layer left the bounce alone";
    EXPECT_TRUE(animator->IsPlaying("flash"));
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
    // The flash raises y to 2 over 0.4 s, so 0.1 s gives 0.5. Together with the scale above it
    // shows both states writing in the same frame.
    EXPECT_NEAR(animator->transform()->localPosition().y, 0.5f, 1e-3f);
    Frames(12);  // 0.3 s: the light goes out, the bounce is done
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(animator->IsPlaying("bounce"));
    // On one layer the later state wins: the idle state shares the bounce's property on layer 0, and the
    // bounce on layer 2 is applied over it.
    animator->Play("bounce");
    // Idle is played last and holds scale 1. The scale still reaches 0.5, so the higher layer
    // decides and not the order of the calls.
    animator->Play("idle");
    Frames(6);
    EXPECT_NEAR(ScaleY(), 0.5f, 1e-3f);
}

TEST_F(AnimatorLayers, SpeedShortensAStateAndACrossFadeBlendsItIn) {
    // State returns the animator's own entry, so a speed set here applies to the next Play.
    animator->State("bounce")->speed = 1.5f;
    animator->Play("bounce");
    Frames(12);  // 0.2 s of game time is the whole 0.3 s state
    EXPECT_FALSE(animator->IsPlaying("bounce"));
    EXPECT_NEAR(ScaleY(), 1.0f, 1e-3f);

    // From a still pose, a fade of 0.1 s towards the slide's start (scale 2) is partway after half of it.
    animator->CrossFade("slide", 0.1f);
    EXPECT_NEAR(ScaleY(), 1.0f, 1e-4f) << "nothing moves before the fade has begun";
    // 0.05 s is half of the fade. The bounds are wide because the test asks for a blend between 1
    // and 2, not for a particular blending curve.
    Frames(3);
    EXPECT_GT(ScaleY(), 1.05f);
    EXPECT_LT(ScaleY(), 1.95f);
    // 7 frames pass the 0.1 s of the fade. Slide holds scale 2 throughout, so the exact moment in
    // the state doesn't matter.
    Frames(4);
    EXPECT_NEAR(ScaleY(), 2.0f, 1e-4f) << "the pose is the state's own once the fade is over";
}

TEST(AnimatorPrefab, StatesComeFromThePrefabAndEachCopyPlaysAlone) {
    // The prefab is written to a test folder and read back through Resources, so the file parsing
    // is part of what is tested.
    testing::AssetFolder folder;
    folder.Write("Parts/bumper.json", R"({
      "name": "bumper",
      "components": [{"type": "Animator", "states": [
        {"name": "idle", "length": 0.1, "loop": false, "speed": 3, "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1]]}]},
        {"name": "beHit", "length": 0.3, "tracks": [{"property": "localScale", "interpolation": "linear",
          "keys": [[0, 1, 1, 1], [0.08, 1, 0.55, 1], [0.3, 1, 1, 1]]}]},
        {"name": "wobble", "length": 2, "loop": true, "tracks": [{"property": "localEulerAngles",
          "interpolation": "smooth", "keys": [[0, 0, 0, 0], [1, 0, 0, 30], [2, 0, 0, 0]]}]},
        {"name": "light", "length": 0.4, "layer": 1, "speed": 1.5,
         "tracks": [{"property": "active", "path": "glow", "keys": [[0, 1, 0, 0], [0.3, 0, 0, 0]]}]}]}],
      "children": [{"name": "glow", "active": false}]
    })");
    // The prefab names its component by a type string, so the registry has to be filled before the
    // library instantiates anything.
    ComponentRegistry registry;
    testing::RegisterTestComponents(registry);
    Resources resources(folder.root());
    PrefabLibrary library(resources, registry);
    Scene scene;
    // Two copies of one prefab, so that anything they shared by mistake would show up in the
    // second when the first is played.
    GameObject* a = library.Instantiate("Parts/bumper", scene);
    GameObject* b = library.Instantiate("Parts/bumper", scene);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* animA = a->GetComponent<Animator>();
    auto* animB = b->GetComponent<Animator>();
    ASSERT_NE(animA, nullptr);
    // Ends the test on a wrong count, since the lines below index up to states[3].
    ASSERT_EQ(animA->states.size(), 4u);
    EXPECT_EQ(animA->states[3].layer, 1);
    EXPECT_FLOAT_EQ(animA->states[3].speed, 1.5f);
    // The file has "glow" inactive, and the light's track switches it on by path in the copy that
    // plays it.
    animA->Play("light");
    EXPECT_TRUE(a->transform()->Find("glow")->gameObject()->activeSelf());
    EXPECT_FALSE(b->transform()->Find("glow")->gameObject()->activeSelf());
    EXPECT_TRUE(animA->HasState("beHit"));
    // "beHit" leaves out both loop and speed in the file, so this and the speed check below pin
    // their defaults: false and 1.
    EXPECT_FALSE(animA->states[1].loop);
    EXPECT_FLOAT_EQ(animA->states[0].speed, 3.0f);
    EXPECT_FLOAT_EQ(animA->states[1].speed, 1.0f);
    EXPECT_TRUE(animA->states[2].loop);

    animA->Play("beHit");
    // 5 frames of 0.016 s land on the key at 0.08 s, where y is 0.55.
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.016f);  // 0.08 s
    EXPECT_NEAR(a->transform()->localScale().y, 0.55f, 1e-3f);
    EXPECT_FLOAT_EQ(b->transform()->localScale().y, 1.0f) << "the other copy did not move";
    EXPECT_FALSE(animB->IsPlaying());
    animB->Play("wobble");
    // 50 frames of 0.02 s reach the middle key. It is a turning point of a smooth track, where the
    // angle hardly changes, so small rounding in the time has little effect.
    for (int i = 0; i < 50; ++i) scene.RunFrame(0.02f);  // 1 s: the top of the wobble
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 30.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
