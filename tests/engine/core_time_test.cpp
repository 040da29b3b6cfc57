// The scene clock: fixed steps of 0.02 s caught up from frames of 1/60 s, time scale, the long-frame
// cut, and what deltaTime reads inside a fixed step.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records what the clock reads in each callback.
class ClockWatcher : public Behaviour {
    ENGINE_COMPONENT(ClockWatcher)
    int fixedSteps = 0;
    int fixedThisFrame = 0;
    int mostFixedInAFrame = 0;
    std::vector<float> fixedDeltas;
    std::vector<float> fixedTimes;
    std::vector<float> updateDeltas;
    // Starts true and is and-ed with each reading, while the next flag starts false and is or-ed,
    // so one wrong reading in either callback sticks until the end.
    bool fixedFlagInFixedUpdate = true;
    bool fixedFlagInUpdate = false;

    void FixedUpdate() override {
        ++fixedSteps;
        ++fixedThisFrame;
        fixedDeltas.push_back(time().deltaTime);
        fixedTimes.push_back(time().time);
        fixedFlagInFixedUpdate &= time().inFixedStep;
    }
    void Update() override {
        // Takes the number of fixed steps since the previous Update, then starts the count again,
        // which gives steps per frame.
        mostFixedInAFrame = std::max(mostFixedInAFrame, fixedThisFrame);
        fixedThisFrame = 0;
        updateDeltas.push_back(time().deltaTime);
        fixedFlagInUpdate |= time().inFixedStep;
    }
};

struct StepCase {
    const char* name;
    float frame;  // real seconds per frame
    float timeScale;
    int frames;
    int fixedSteps;  // expected in total
    float gameTime;  // expected time afterwards
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, CatchUpWithGameTime) {
    const StepCase& c = GetParam();
    Scene scene;
    scene.time().timeScale = c.timeScale;
    auto* watcher = scene.CreateGameObject("w")->AddComponent<ClockWatcher>();
    for (int i = 0; i < c.frames; ++i) scene.RunFrame(c.frame);
    EXPECT_EQ(watcher->fixedSteps, c.fixedSteps);
    // The allowance grows with the expected time, since a float holds large values more coarsely:
    // about 1e-4 at one second and 3.7e-3 at 3600.
    EXPECT_NEAR(scene.time().time, c.gameTime, 1e-4f + c.gameTime * 1e-6f);
    const float wall = c.frame * static_cast<float>(c.frames);
    EXPECT_NEAR(scene.time().unscaledTime, wall, 1e-3f);
    EXPECT_NEAR(scene.time().realtimeSinceStartup, wall, 1e-3f);
    EXPECT_EQ(scene.time().frameCount, c.frames);
    EXPECT_LE(scene.time().fixedTime, scene.time().time + 1e-4f) << "fixed time never runs ahead";
    // Together with the line above, this keeps the fixed clock no more than one step behind game
    // time, within the tolerance, so no due step is left waiting.
    EXPECT_GT(scene.time().fixedTime + scene.time().fixedDeltaTime, scene.time().time - 1e-4f);
}

// The hour-long case takes 216000 frames and 180000 steps, so a small rounding error repeated in
// each frame could add up to a wrong step count.
INSTANTIATE_TEST_SUITE_P(Core, FixedSteps,
                         ::testing::Values(StepCase{"SixtyHertzOneSecond", kFrame, 1, 60, 50, 1.0f},
                                           StepCase{"SixtyHertzTenSeconds", kFrame, 1, 600, 500, 10.0f},
                                           StepCase{"SixtyHertzOneHour", kFrame, 1, 216000, 180000, 3600.0f},
                                           StepCase{"FiftyHertz", 0.02f, 1, 50, 50, 1.0f},
                                           StepCase{"ThirtyHertz", 1.0f / 30, 1, 30, 50, 1.0f},
                                           StepCase{"DoubleSpeed", kFrame, 2, 60, 100, 2.0f},
                                           StepCase{"HalfSpeed", kFrame, 0.5f, 60, 25, 0.5f},
                                           StepCase{"Stopped", kFrame, 0, 60, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame of 1/60 s is shorter than a step of 0.02 s, so no more than one step should fall due per
// frame; six frames hold five steps.
TEST(Time, SixtyHertzFramesNeverTakeTwoStepsAtOnce) {
    Scene scene;
    auto* watcher = scene.CreateGameObject("w")->AddComponent<ClockWatcher>();
    for (int i = 0; i < 600; ++i) scene.RunFrame(kFrame);
    EXPECT_EQ(watcher->mostFixedInAFrame, 1);
}

TEST(Time, FixedUpdateSeesFixedDeltaAndFixedTime) {
    Scene scene;
    auto* watcher = scene.CreateGameObject("w")->AddComponent<ClockWatcher>();
    for (int i = 0; i < 12; ++i) scene.RunFrame(kFrame);
    ASSERT_EQ(watcher->fixedSteps, 10);
    for (size_t i = 0; i < watcher->fixedDeltas.size(); ++i) {
        EXPECT_FLOAT_EQ(watcher->fixedDeltas[i], 0.02f);
        // A step reads the time at its own end: the first sees 0.02, not 0, and the tenth sees
        // 0.2.
        EXPECT_NEAR(watcher->fixedTimes[i], 0.02f * static_cast<float>(i + 1), 1e-5f);
    }
    EXPECT_TRUE(watcher->fixedFlagInFixedUpdate);
    EXPECT_FALSE(watcher->fixedFlagInUpdate);
    for (float d : watcher->updateDeltas) EXPECT_NEAR(d, kFrame, 1e-6f) << "Update sees the frame's length";
}

TEST(Time, ScaleZeroStopsGameTimeButNotRealTime) {
    Scene scene;
    auto* watcher = scene.CreateGameObject("w")->AddComponent<ClockWatcher>();
    for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
    // The first 30 frames make 0.5 s and 25 steps. The pause adds none and the last 30 frames add
    // 25, hence the 50 at the end; catching up on the pause would have made it 75.
    const int before = watcher->fixedSteps;
    const float gameTime = scene.time().time;
    scene.time().timeScale = 0;
    for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
    EXPECT_EQ(watcher->fixedSteps, before);
    EXPECT_EQ(scene.time().time, gameTime);
    EXPECT_EQ(scene.time().deltaTime, 0.0f);
    EXPECT_NEAR(scene.time().unscaledDeltaTime, kFrame, 1e-6f);
    EXPECT_NEAR(scene.time().unscaledTime, 1.0f, 1e-4f);
    scene.time().timeScale = 1;
    for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
    EXPECT_EQ(watcher->fixedSteps, 50) << "steps resume where they stopped, with no burst";
}

TEST(Time, LongFrameIsCutSoAStallRunsFewSteps) {
    Scene scene;
    auto* watcher = scene.CreateGameObject("w")->AddComponent<ClockWatcher>();
    scene.RunFrame(5.0f);
    EXPECT_NEAR(scene.time().deltaTime, 1.0f / 3.0f, 1e-6f);
    // A frame cut to 1/3 s holds 16 whole steps of 0.02 s, with about 0.013 s left over. Uncut,
    // the 5 s would have taken 250.
    EXPECT_EQ(watcher->fixedSteps, 16);
    EXPECT_NEAR(scene.time().realtimeSinceStartup, 5.0f, 1e-6f) << "the wall clock is not cut";
}

TEST(Time, NegativeFrameLengthIsTreatedAsZero) {
    Scene scene;
    // A negative length must not turn the game clock back.
    scene.RunFrame(-1.0f);
    EXPECT_EQ(scene.time().time, 0.0f);
    EXPECT_EQ(scene.time().deltaTime, 0.0f);
}

}  // namespace
}  // namespace engine
