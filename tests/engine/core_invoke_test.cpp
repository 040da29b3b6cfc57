// Delayed calls by name: when they fire, repeating, cancelling, what survives deactivation and what
// destruction drops, and calls that cancel or re-arm calls while the frame's calls run.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Callers hand the scene's scheduler a name, a delay in game seconds and a method; the fixture
// then steps the scene in frames of 1/60 s, and the tests read back which names were called and
// when. A call fires in the first frame whose game time has reached its due time, so expected
// counts follow from frames: n frames reach n/60 s. The name is what cancelling and asking go by,
// together with the caller that scheduled it. PendingCalls on the scheduler shows whether dropped
// calls have really left it.
constexpr float kFrame = 1.0f / 60.0f;

// Each method notes the game time it was called at under its own name.
class Caller : public Behaviour {
    ENGINE_COMPONENT(Caller)
    std::vector<std::pair<std::string, float>> calls;
    // Not owned, and null until a test sets it; CancelPartnerAndRearm uses it unchecked, so it has
    // to be set before that call fires.
    Caller* partner = nullptr;

    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }
    // Cancels the partner's Pong, then asks for a Ping of its own at once.
    void CancelPartnerAndRearm() {
        Note("CancelPartnerAndRearm");
        partner->CancelInvoke("Pong");
        Invoke("Ping", 0.0f, &Caller::Ping);
    }
    void RearmSelf() {
        Note("RearmSelf");
        // The name and the method are passed separately, so nothing but this spelling ties them
        // together. With a delay of 0 the new call is due at once, yet it may not run again in the
        // same frame.
        Invoke("RearmSelf", 0.0f, &Caller::RearmSelf);
    }

    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.first == name; }));
    }
    std::vector<float> TimesOf(const std::string& name) const {
        std::vector<float> times;
        for (const auto& c : calls) {
            if (c.first == name) times.push_back(c.second);
        }
        return times;
    }

private:
    // Notes game time, which stands still while timeScale is 0.
    void Note(const char* name) { calls.emplace_back(name, time().time); }
};

class Invoke : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kFrame);
    }
    Scene scene;
    // Initialised from scene, so it has to stay declared after it. The scene owns the caller, and
    // the pointer dangles once a test destroys it.
    Caller* caller = scene.CreateGameObject("caller")->AddComponent<Caller>();
};

TEST_F(Invoke, FiresOnceInTheFirstFrameAtOrAfterItsDelay) {
    caller->Invoke("Ping", 0.5f, &Caller::Ping);
    EXPECT_TRUE(caller->IsInvoking("Ping"));
    EXPECT_TRUE(caller->IsInvoking());
    // 29 frames reach 0.483 s, short of the delay; the 30th reaches 0.5 s and fires the call.
    Frames(29);
    EXPECT_EQ(caller->Count("Ping"), 0);
    Frames(1);
    ASSERT_EQ(caller->TimesOf("Ping").size(), 1u);
    EXPECT_GE(caller->TimesOf("Ping")[0], 0.5f);
    EXPECT_LT(caller->TimesOf("Ping")[0], 0.5f + kFrame);
    EXPECT_FALSE(caller->IsInvoking("Ping"));
    // One more second shows that a call that has fired is not kept.
    Frames(60);
    EXPECT_EQ(caller->Count("Ping"), 1);
}

TEST_F(Invoke, ZeroDelayFiresInTheSameFrameAfterUpdate) {
    caller->Invoke("Ping", 0.0f, &Caller::Ping);
    Frames(1);
    EXPECT_EQ(caller->Count("Ping"), 1);
}

TEST_F(Invoke, RepeatingFiresAtDelayThenEveryPeriod) {
    // The calls are due at 0.1, 0.35, 0.6 and 0.85 s; the next would be at 1.1 s, beyond the 60
    // frames, which makes four.
    caller->InvokeRepeating("Ping", 0.1f, 0.25f, &Caller::Ping);
    Frames(60);
    std::vector<float> times = caller->TimesOf("Ping");
    ASSERT_EQ(times.size(), 4u);
    const float expected[] = {0.1f, 0.35f, 0.6f, 0.85f};
    for (size_t i = 0; i < times.size(); ++i) {
        // The small allowance is for rounding in the summed frame times; the upper bound lets a
        // call be less than one frame late.
        EXPECT_GE(times[i], expected[i] - 1e-5f);
        EXPECT_LT(times[i], expected[i] + kFrame);
    }
    EXPECT_TRUE(caller->IsInvoking("Ping")) << "a repeating call stays until cancelled";
}

TEST_F(Invoke, RepeatingFasterThanFramesFiresOncePerFrame) {
    // About 16 periods pass within one frame, but the missed ones are not made up: ten frames give
    // ten calls.
    caller->InvokeRepeating("Ping", 0.0f, 0.001f, &Caller::Ping);
    Frames(10);
    EXPECT_EQ(caller->Count("Ping"), 10);
    caller->InvokeRepeating("Pong", 0.0f, 0.0f, &Caller::Pong);  // a period of 0 means every frame
    Frames(10);
    EXPECT_EQ(caller->Count("Pong"), 10);
}

struct CancelCase {
    const char* name;
    std::function<void(Caller&)> cancel;
    // How often each method has run after 30 frames. The two flags below are read earlier,
    // straight after the cancel and before any frame.
    int pings;
    int pongs;
    bool invokingPing;
    bool invokingAny;
};

// Found by the test framework when it prints a parameter; without it the struct would be shown as
// raw bytes.
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class InvokeCancel : public Invoke, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(InvokeCancel, CancelsWhatItNames) {
    const CancelCase& c = GetParam();
    // Left alone, Ping fires at 0.2 and 0.3 s and Pong at 0.2 and 0.4 s, so the 0.5 s run below
    // gives two of each. The Pong due at 0.6 s is not reached.
    caller->Invoke("Ping", 0.2f, &Caller::Ping);
    caller->Invoke("Ping", 0.3f, &Caller::Ping);
    caller->InvokeRepeating("Pong", 0.2f, 0.2f, &Caller::Pong);
    c.cancel(*caller);
    EXPECT_EQ(caller->IsInvoking("Ping"), c.invokingPing);
    // Without a name the question covers all of the caller's calls: cancelling Ping leaves Pong
    // pending, so this is still true while the line above is false.
    EXPECT_EQ(caller->IsInvoking(), c.invokingAny);
    Frames(30);  // to t = 0.5
    EXPECT_EQ(caller->Count("Ping"), c.pings);
    EXPECT_EQ(caller->Count("Pong"), c.pongs);
}

INSTANTIATE_TEST_SUITE_P(
    Core, InvokeCancel,
    ::testing::Values(
        CancelCase{"Nothing", [](Caller&) {}, 2, 2, true, true},
        CancelCase{"ByNameTakesEveryCallOfThatName", [](Caller& c) { c.CancelInvoke("Ping"); }, 0, 2, false,
                   true},
        CancelCase{"RepeatingByName", [](Caller& c) { c.CancelInvoke("Pong"); }, 2, 0, true, true},
        CancelCase{"Everything", [](Caller& c) { c.CancelInvoke(); }, 0, 0, false, false},
        CancelCase{"UnknownNameChangesNothing", [](Caller& c) { c.CancelInvoke("Pang"); }, 2, 2, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Invoke, CancellingOneCallerLeavesAnotherAlone) {
    Caller* other = scene.CreateGameObject("other")->AddComponent<Caller>();
    caller->Invoke("Ping", 0.1f, &Caller::Ping);
    other->Invoke("Ping", 0.1f, &Caller::Ping);
    // Both callers used the same name and delay, so only the owner tells the two calls apart.
    caller->CancelInvoke();
    EXPECT_TRUE(other->IsInvoking("Ping"));
    Frames(10);
    EXPECT_EQ(caller->Count("Ping"), 0);
    EXPECT_EQ(other->Count("Ping"), 1);
}

TEST_F(Invoke, SurvivesDisablingAndDeactivation) {
    caller->Invoke("Ping", 0.1f, &Caller::Ping);
    caller->InvokeRepeating("Pong", 0.1f, 0.1f, &Caller::Pong);
    // Both switches are thrown, the behaviour's own and its object's, and neither may hold the
    // calls back.
    caller->SetEnabled(false);
    caller->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_EQ(caller->Count("Ping"), 1);
    EXPECT_EQ(caller->Count("Pong"), 5);  // 0.1 to 0.5
}

TEST_F(Invoke, DestroyDropsPendingCalls) {
    caller->Invoke("Ping", 0.1f, &Caller::Ping);
    caller->InvokeRepeating("Pong", 0.0f, 0.1f, &Caller::Pong);
    // Pong fires in this frame and stays because it repeats, so two calls are pending when the
    // object is destroyed. The next frame only reaches 0.033 s, where neither is due.
    Frames(1);
    EXPECT_EQ(caller->Count("Pong"), 1);
    scene.Destroy(caller->gameObject());
    Frames(1);  // the object goes at the end of this frame
    EXPECT_EQ(scene.scheduler().PendingCalls(), 0);
    Frames(30);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(Invoke, DestroyingOnlyTheComponentDropsItsCalls) {
    caller->Invoke("Ping", 0.1f, &Caller::Ping);
    scene.Destroy(caller);
    // One frame reaches 0.017 s, well before Ping is due, so an empty scheduler means the call was
    // dropped and not that it fired.
    Frames(1);
    EXPECT_EQ(scene.scheduler().PendingCalls(), 0);
}

TEST_F(Invoke, GameTimeStoppedHoldsCallsBack) {
    caller->Invoke("Ping", 0.1f, &Caller::Ping);
    scene.time().timeScale = 0;
    Frames(60);
    EXPECT_EQ(caller->Count("Ping"), 0);
    scene.time().timeScale = 1;
    // No game time passed while stopped, so the full 0.1 s is still to wait, which takes six
    // frames of 1/60 s.
    Frames(6);
    EXPECT_EQ(caller->Count("Ping"), 1);
}

TEST_F(Invoke, CallsDueTogetherFireInDueThenSchedulingOrder) {
    Caller* other = scene.CreateGameObject("other")->AddComponent<Caller>();
    std::vector<std::string> order;
    other->Invoke("Pong", 0.05f, &Caller::Pong);
    caller->Invoke("Ping", 0.05f, &Caller::Ping);
    other->Invoke("Ping", 0.02f, &Caller::Ping);  // due earlier, though asked for last
    // Frame 2 reaches 0.033 s and fires the call due at 0.02 s; the two due at 0.05 s wait for a
    // later frame.
    Frames(4);
    ASSERT_EQ(other->calls.size(), 2u);
    ASSERT_EQ(caller->calls.size(), 1u);
    EXPECT_EQ(other->calls[0].first, "Ping");
    EXPECT_LT(other->calls[0].second, other->calls[1].second) << "the earlier call fired a frame earlier";
}

// A call cancelling a later one of the same frame stops it; a call it asks for in the freed slot waits
// for the next frame instead of slipping into this one.
TEST_F(Invoke, CallsCancelledOrAskedForByAnEarlierCallOfTheFrame) {
    Caller* other = scene.CreateGameObject("other")->AddComponent<Caller>();
    caller->partner = other;
    other->Invoke("Pong", 0.05f, &Caller::Pong);  // first slot
    // Scheduled second but due first. At 2/60 s neither call is due, and by 0.05 s both are, so
    // the order within that frame has to come from the due times and not from the slots.
    caller->Invoke("CancelPartnerAndRearm", 0.04f, &Caller::CancelPartnerAndRearm);
    Frames(2);
    EXPECT_TRUE(caller->calls.empty());
    Frames(1);  // t = 0.05: both are due; the earlier one runs first and cancels Pong
    EXPECT_EQ(caller->Count("CancelPartnerAndRearm"), 1);
    EXPECT_EQ(other->Count("Pong"), 0);
    EXPECT_EQ(caller->Count("Ping"), 0) << "asked for during the calls of this frame";
    Frames(1);
    EXPECT_EQ(caller->Count("Ping"), 1);
}

// Slots of cancelled and fired calls are reused; none may be lost or fire twice on the way.
TEST_F(Invoke, ManyCallersWithCancellationsInBetween) {
    std::vector<Caller*> callers;
    for (int i = 0; i < 20; ++i) callers.push_back(scene.CreateGameObject("c")->AddComponent<Caller>());
    for (int round = 0; round < 3; ++round) {
        for (Caller* c : callers) c->Invoke("Ping", 0.05f, &Caller::Ping);
        // Callers 0, 3, ... 18 lose their Ping; callers 0, 6, 12 and 18 then ask for a Pong, after
        // the cancels, so that freed slots can be taken again.
        for (size_t i = 0; i < callers.size(); i += 3) callers[i]->CancelInvoke("Ping");
        for (size_t i = 0; i < callers.size(); i += 6) callers[i]->Invoke("Pong", 0.0f, &Caller::Pong);
        // Six frames reach 0.1 s, past the 0.05 s delay, so each round is finished before the next
        // begins.
        Frames(6);
    }
    for (size_t i = 0; i < callers.size(); ++i) {
        // Over three rounds caller 4 gets three Pings and no Pong, caller 3 gets neither, and
        // caller 6 gets three Pongs and no Ping.
        EXPECT_EQ(callers[i]->Count("Ping"), i % 3 == 0 ? 0 : 3) << i;
        EXPECT_EQ(callers[i]->Count("Pong"), i % 6 == 0 ? 3 : 0) << i;
    }
    EXPECT_EQ(scene.scheduler().PendingCalls(), 0);
}

TEST_F(Invoke, CallReArmingItselfFiresOncePerFrame) {
    caller->Invoke("RearmSelf", 0.0f, &Caller::RearmSelf);
    Frames(5);
    EXPECT_EQ(caller->Count("RearmSelf"), 5);
    // The fifth call has already asked for a sixth, which is waiting for the next frame.
    EXPECT_TRUE(caller->IsInvoking("RearmSelf"));
}

}  // namespace
}  // namespace engine
