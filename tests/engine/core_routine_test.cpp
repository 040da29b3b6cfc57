// Step-wise routines: the kinds of wait, stopping one or all, what deactivation, disabling and destruction
// do to them, and routines that change the scheduler from inside their own step.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
};

// A routine that counts its steps, notes the game time of each, and waits `wait` after each step until it
// has run `steps` steps.
struct Counting {
    int count = 0;
    std::vector<float> times;
    std::vector<bool> inFixedStep;
};

RoutineFunction CountingSteps(Counting& c, const Scene& scene, Wait wait, int steps = 1000) {
    return [&c, &scene, wait, steps]() {
        ++c.count;
        c.times.push_back(scene.time().time);
        c.inFixedStep.push_back(scene.time().inFixedStep);
        return c.count >= steps ? Wait::Done() : wait;
    };
}

class Routines : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kFrame);
    }
    RoutineHandle Start(Counting& c, Wait wait, int steps = 1000, Host* on = nullptr) {
        return (on ? on : host)->StartRoutine(CountingSteps(c, scene, wait, steps));
    }
    Scene scene;
    Host* host = scene.CreateGameObject("host")->AddComponent<Host>();
};

TEST_F(Routines, FirstStepRunsAtOnceThenOnePerFrame) {
    Counting c;
    RoutineHandle h = Start(c, Wait::NextFrame());
    EXPECT_TRUE(h);
    EXPECT_EQ(c.count, 1);
    Frames(5);
    EXPECT_EQ(c.count, 6);
    EXPECT_TRUE(scene.scheduler().IsRunning(h));
}

TEST_F(Routines, DoneEndsTheRoutine) {
    Counting c;
    RoutineHandle h = Start(c, Wait::NextFrame(), 3);
    Frames(10);
    EXPECT_EQ(c.count, 3);
    EXPECT_FALSE(scene.scheduler().IsRunning(h));
    EXPECT_EQ(scene.scheduler().RunningRoutines(), 0);
}

struct WaitCase {
    const char* name;
    Wait wait;
    float timeScale;
    int frames;
    int steps;  // expected, the first included
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirWaitIsOver) {
    const WaitCase& w = GetParam();
    scene.time().timeScale = w.timeScale;
    Counting c;
    Start(c, w.wait);
    Frames(w.frames);
    EXPECT_EQ(c.count, w.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Core, RoutineWaits,
    ::testing::Values(
        WaitCase{"GameSeconds", Wait::Seconds(0.25f), 1, 60,
                 5},  // 0, .25, .5, .75, 1
                      // Each wait counts from the frame it resumed in: frames of 1/30 game second
                      // resume at 0.267, 0.533, 0.8, ... so eight steps fit into two seconds.
        WaitCase{"GameSecondsAtDoubleSpeed", Wait::Seconds(0.25f), 2, 60, 8},
        WaitCase{"GameSecondsStopped", Wait::Seconds(0.25f), 0, 60, 1},
        WaitCase{"RealSecondsStopped", Wait::RealSeconds(0.25f), 0, 60, 5},
        WaitCase{"RealSecondsAtDoubleSpeed", Wait::RealSeconds(0.25f), 2, 60, 5},
        WaitCase{"NextFrameStopped", Wait::NextFrame(), 0, 10, 11},
        WaitCase{"FixedStep", Wait::FixedStep(), 1, 60, 51},
        WaitCase{"FixedStepStopped", Wait::FixedStep(), 0, 60, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, FixedStepWaitResumesInsideTheFixedStep) {
    Counting c;
    Start(c, Wait::FixedStep());
    Frames(1);  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(c.count, 1);
    Frames(1);
    ASSERT_EQ(c.count, 2);
    EXPECT_TRUE(c.inFixedStep[1]);
    EXPECT_NEAR(c.times[1], 0.02f, 1e-6f);
}

TEST_F(Routines, SecondsWaitResumesInTheFirstFrameAtOrAfterIt) {
    Counting c;
    Start(c, Wait::Seconds(0.1f), 2);
    Frames(5);
    EXPECT_EQ(c.count, 1);
    Frames(1);
    ASSERT_EQ(c.count, 2);
    EXPECT_GE(c.times[1], 0.1f);
}

TEST_F(Routines, StopRoutineStopsOnlyThatOne) {
    Counting a, b;
    RoutineHandle ha = Start(a, Wait::NextFrame());
    RoutineHandle hb = Start(b, Wait::NextFrame());
    EXPECT_FALSE(ha == hb);
    host->StopRoutine(ha);
    Frames(3);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 4);
    EXPECT_FALSE(scene.scheduler().IsRunning(ha));
    host->StopRoutine(ha);  // stopping twice is harmless
    host->StopRoutine(RoutineHandle{});
    EXPECT_TRUE(scene.scheduler().IsRunning(hb));
}

TEST_F(Routines, StopAllRoutinesStopsOnlyThisBehavioursOwn) {
    Host* other = scene.CreateGameObject("other")->AddComponent<Host>();
    Counting a, b, theirs;
    Start(a, Wait::NextFrame());
    Start(b, Wait::Seconds(0.01f));
    Start(theirs, Wait::NextFrame(), 1000, other);
    host->StopAllRoutines();
    Frames(3);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(theirs.count, 4);
}

struct InterruptCase {
    const char* name;
    std::function<void(Scene&, Host&)> interrupt;
    bool keepsRunning;
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineInterrupts : public Routines, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(RoutineInterrupts, StopOnDeactivationAndDestroyButNotOnDisable) {
    const InterruptCase& c = GetParam();
    Counting counting;
    RoutineHandle h = Start(counting, Wait::NextFrame());
    Frames(1);
    c.interrupt(scene, *host);
    Frames(1);  // a destroy happens at the end of this frame
    const int after = counting.count;
    Frames(3);
    if (c.keepsRunning) {
        EXPECT_EQ(counting.count, after + 3);
        EXPECT_TRUE(scene.scheduler().IsRunning(h));
    } else {
        EXPECT_EQ(counting.count, after);
        EXPECT_FALSE(scene.scheduler().IsRunning(h));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Core, RoutineInterrupts,
    ::testing::Values(
        InterruptCase{"BehaviourDisabled", [](Scene&, Host& h) { h.SetEnabled(false); }, true},
        InterruptCase{"ObjectDeactivated", [](Scene&, Host& h) { h.gameObject()->SetActive(false); }, false},
        InterruptCase{"ObjectDeactivatedAndReactivated",
                      [](Scene&, Host& h) {
                          h.gameObject()->SetActive(false);
                          h.gameObject()->SetActive(true);
                      },
                      false},
        InterruptCase{"AncestorDeactivated",
                      [](Scene& s, Host& h) {
                          GameObject* parent = s.CreateGameObject("parent");
                          h.transform()->SetParent(parent->transform());
                          parent->SetActive(false);
                      },
                      false},
        InterruptCase{"ObjectDestroyed", [](Scene& s, Host& h) { s.Destroy(h.gameObject()); }, false},
        InterruptCase{"BehaviourDestroyed", [](Scene& s, Host& h) { s.Destroy(&h); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    Counting c;
    RoutineHandle h = Start(c, Wait::NextFrame());
    EXPECT_FALSE(h);
    EXPECT_EQ(c.count, 0);
    EXPECT_TRUE(log.Contains("Routine not started: host is inactive"));
}

TEST_F(Routines, MayStartOnADisabledBehaviour) {
    host->SetEnabled(false);
    Counting c;
    Start(c, Wait::NextFrame());
    Frames(2);
    EXPECT_EQ(c.count, 3);
}

// Routines that act on themselves or the scheduler from inside a step; run under the sanitizers these
// would show a routine freed while its step is still running.
TEST_F(Routines, StoppingItselfFromInsideAStep) {
    for (bool inFirstStep : {true, false}) {
        SCOPED_TRACE(inFirstStep ? "first step, by StopAllRoutines" : "later step, by its handle");
        int steps = 0;
        int finished = 0;
        RoutineHandle self;
        self = host->StartRoutine([&]() {
            ++steps;
            if (inFirstStep) host->StopAllRoutines();  // its handle is not known yet in the first step
            if (!inFirstStep && steps == 2) host->StopRoutine(self);
            ++finished;  // reads the routine's own captures after it has been stopped
            return Wait::NextFrame();
        });
        Frames(3);
        EXPECT_EQ(steps, inFirstStep ? 1 : 2);
        EXPECT_EQ(finished, steps);
        EXPECT_FALSE(scene.scheduler().IsRunning(self));
    }
}

TEST_F(Routines, DeactivatingItsOwnObjectFromInsideAStep) {
    for (int stopAt : {1, 2}) {
        SCOPED_TRACE(stopAt);
        host->gameObject()->SetActive(true);
        int steps = 0;
        int finished = 0;  // steps that got to their end after the deactivation
        RoutineHandle h = host->StartRoutine([&]() {
            if (++steps == stopAt) host->gameObject()->SetActive(false);
            ++finished;  // reads the routine's own captures after it has been stopped
            return Wait::NextFrame();
        });
        Frames(3);
        EXPECT_EQ(steps, stopAt);
        EXPECT_EQ(finished, stopAt);
        EXPECT_FALSE(scene.scheduler().IsRunning(h));
    }
}

TEST_F(Routines, StartingOthersFromInsideAStep) {
    int childSteps = 0;
    int parentSteps = 0;
    host->StartRoutine([&]() {
        ++parentSteps;
        // Enough new routines to make the scheduler's list grow while this step runs; each takes two steps.
        for (int i = 0; i < 20; ++i) {
            host->StartRoutine([&childSteps, mine = 0]() mutable {
                ++childSteps;
                return ++mine < 2 ? Wait::NextFrame() : Wait::Done();
            });
        }
        return parentSteps < 3 ? Wait::NextFrame() : Wait::Done();
    });
    Frames(5);
    EXPECT_EQ(parentSteps, 3);
    EXPECT_EQ(childSteps, 3 * 20 * 2);
    EXPECT_EQ(scene.scheduler().RunningRoutines(), 0);
}

TEST_F(Routines, PlainRoutineObjectsWork) {
    struct Countdown : Routine {
        explicit Countdown(int& left) : left(left) {}
        Wait Step() override { return --left > 0 ? Wait::NextFrame() : Wait::Done(); }
        int& left;
    };
    int left = 4;
    host->StartRoutine(std::make_unique<Countdown>(left));
    Frames(10);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace engine
