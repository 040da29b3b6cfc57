/*
 * Checks the message bus: handlers are registered under a name, and a broadcast calls those with
 * its signature in the order they were added. The handlers write to a log owned by the test, so
 * comparing the log checks both who ran and when. Several helpers change the bus from inside a
 * handler, which shows that a running broadcast keeps to the list it started with. Handlers on
 * plain local objects must be removed before the test ends, because the bus outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Messenger.h"

namespace {

// Records which of its handlers ran, in order, into a shared log.
struct Listener {
    // A pointer, so that several listeners write to one list and their relative order can be seen.
    std::vector<std::string>* log;
    std::string id;
    void OnNone() { log->push_back(id); }
    void OnInt(int v) { log->push_back(id + ":" + std::to_string(v)); }
    void OnIntBool(int v, bool b) { log->push_back(id + ":" + std::to_string(v) + (b ? "t" : "f")); }
    void OnThree(float f, engine::Vector3 a, engine::Vector3 b) {
        // Adds one part of each argument, so a swapped or lost argument changes the number: 1 + 2
        // + 3 gives 6.
        log->push_back(id + ":" + std::to_string(static_cast<int>(f + a.x + b.y)));
    }
};

// Each test uses its own message names: the bus is process-wide by design.
std::string Name(const char* suffix) {
    // Built from the running test's name, so a handler left by one test is not reached by another.
    // The suffix separates names when one test needs two.
    return std::string("Test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
}

TEST(Messenger, RunsHandlersInRegistrationOrderWithArguments) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    const std::string n = Name("");
    Messenger::AddListener(n, &a, &Listener::OnIntBool);
    Messenger::AddListener(n, &b, &Listener::OnIntBool);
    Messenger::Broadcast(n, 3, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3t", "b:3t"}));
    Messenger::RemoveListener(n, &a, &Listener::OnIntBool);
    Messenger::RemoveListener(n, &b, &Listener::OnIntBool);
    // Removal is checked through the count, which reads 0 for a name with no handlers left.
    EXPECT_EQ(Messenger::ListenerCount(n), 0);
}

TEST(Messenger, ThreeArgumentSignature) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    const std::string n = Name("");
    Messenger::AddListener(n, &a, &Listener::OnThree);
    Messenger::Broadcast(n, 1.0f, engine::Vector3(2, 0, 0), engine::Vector3(0, 3, 0));
    EXPECT_EQ(log, std::vector<std::string>{"a:6"});
    Messenger::RemoveListener(n, &a, &Listener::OnThree);
}

// The bus does not merge equal registrations. Each one is called, and a removal takes off just one
// of them.
TEST(Messenger, DuplicatesRunTwiceAndNeedTwoRemovals) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    const std::string n = Name("");
    Messenger::AddListener(n, &a, &Listener::OnInt);
    Messenger::AddListener(n, &a, &Listener::OnInt);
    Messenger::Broadcast(n, 1);
    EXPECT_EQ(log.size(), 2u);
    Messenger::RemoveListener(n, &a, &Listener::OnInt);  // a handler built anew equals the registered one
    log.clear();
    Messenger::Broadcast(n, 2);
    EXPECT_EQ(log, std::vector<std::string>{"a:2"});
    Messenger::RemoveListener(n, &a, &Listener::OnInt);
    log.clear();
    Messenger::Broadcast(n, 3);
    EXPECT_TRUE(log.empty());
}

struct SelfRemover {
    std::vector<std::string>* log;
    std::string name;
    void Once() {
        log->push_back("once");
        // Runs while the bus is still calling this very handler, so the bus must not depend on the
        // entry staying registered.
        Messenger::RemoveListener(name, this, &SelfRemover::Once);
    }
};

TEST(Messenger, SelfRemovalDuringBroadcastRunsOnceAndOthersStillRun) {
    std::vector<std::string> log;
    const std::string n = Name("");
    SelfRemover r{&log, n};
    Listener b{&log, "b"};
    Messenger::AddListener(n, &r, &SelfRemover::Once);
    Messenger::AddListener(n, &b, &Listener::OnNone);
    Messenger::Broadcast(n);
    Messenger::Broadcast(n);
    // The first broadcast gives once and b, the second only b. Walking the live list could skip b,
    // as it would move into the freed place.
    EXPECT_EQ(log, (std::vector<std::string>{"once", "b", "b"}));
    Messenger::RemoveListener(n, &b, &Listener::OnNone);
}

struct Remover {
    std::vector<std::string>* log;
    std::string name;
    Listener* other;
    void Run() {
        log->push_back("remover");
        // On a second run the other handler is already gone, and the removal then changes nothing.
        Messenger::RemoveListener(name, other, &Listener::OnNone);
    }
};

// The list a broadcast runs over is not changed under it: a handler removed by an earlier one still runs
// in that broadcast, and not in the next. Removed and added back between broadcasts, a handler runs again.
TEST(Messenger, RemovingALaterHandlerDuringABroadcastTakesEffectFromTheNext) {
    std::vector<std::string> log;
    const std::string n = Name("");
    Listener b{&log, "b"};
    Remover remover{&log, n, &b};
    Messenger::AddListener(n, &remover, &Remover::Run);
    Messenger::AddListener(n, &b, &Listener::OnNone);
    Messenger::Broadcast(n);
    Messenger::Broadcast(n);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "b", "remover"}));
    Messenger::RemoveListener(n, &remover, &Remover::Run);
    EXPECT_EQ(Messenger::ListenerCount(n), 0);
    log.clear();
    // Adds to a name that has just lost its last handler, which must work like a first
    // registration.
    Messenger::AddListener(n, &b, &Listener::OnNone);
    Messenger::Broadcast(n);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    Messenger::RemoveListener(n, &b, &Listener::OnNone);
    Messenger::Broadcast(n);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

struct Adder {
    std::vector<std::string>* log;
    std::string name;
    Listener* late;
    void Run() {
        log->push_back("adder");
        // Each run adds another registration, so the test broadcasts only once while this handler
        // is registered. A single removal of the late one is then enough.
        Messenger::AddListener(name, late, &Listener::OnNone);
    }
};

TEST(Messenger, HandlerAddedDuringBroadcastWaitsForTheNextOne) {
    std::vector<std::string> log;
    const std::string n = Name("");
    Listener late{&log, "late"};
    Adder adder{&log, n, &late};
    Messenger::AddListener(n, &adder, &Adder::Run);
    Messenger::Broadcast(n);
    EXPECT_EQ(log, std::vector<std::string>{"adder"});
    Messenger::RemoveListener(n, &adder, &Adder::Run);
    log.clear();
    Messenger::Broadcast(n);
    // Only the late handler is left by now, so its entry shows that the addition made during the
    // first broadcast was kept.
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    Messenger::RemoveListener(n, &late, &Listener::OnNone);
}

struct Nester {
    std::vector<std::string>* log;
    std::string inner;
    void Outer() {
        log->push_back("outer-begin");
        // The inner broadcast has to finish before the next line runs. A queued one would log its
        // entry after outer-end.
        Messenger::Broadcast(inner, 7);
        log->push_back("outer-end");
    }
};

TEST(Messenger, NestedBroadcastsRunSynchronously) {
    std::vector<std::string> log;
    const std::string outer = Name("_outer"), inner = Name("_inner");
    Nester nester{&log, inner};
    Listener l{&log, "inner"};
    Messenger::AddListener(outer, &nester, &Nester::Outer);
    Messenger::AddListener(inner, &l, &Listener::OnInt);
    Messenger::Broadcast(outer);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner:7", "outer-end"}));
    Messenger::RemoveListener(outer, &nester, &Nester::Outer);
    Messenger::RemoveListener(inner, &l, &Listener::OnInt);
}

TEST(Messenger, SignatureMismatchesRaiseWithTheirTexts) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    const std::string n = Name("");
    Messenger::AddListener(n, &a, &Listener::OnNone);
    // A try block is used where the text matters, as EXPECT_THROW checks only the type. FAIL is
    // reached only if nothing was thrown.
    try {
        // The handlers already registered set the signature for the name, here one without
        // arguments, so a handler taking an int is refused.
        Messenger::AddListener(n, &a, &Listener::OnInt);
        FAIL() << "expected ListenerException";
    } catch (const ListenerException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Attempting to add listener with inconsistent signature for event type " + n +
                ". Current listeners have type Callback and listener being added has type Callback<int>");
    }
    EXPECT_THROW(Messenger::RemoveListener(n, &a, &Listener::OnInt), ListenerException);
    try {
        // Broadcasting with an argument that the registered handlers do not take raises an error
        // too, and is not silently dropped.
        Messenger::Broadcast(n, 5);
        FAIL() << "expected BroadcastException";
    } catch (const BroadcastException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Broadcasting message \"" + n +
                      "\" but listeners have a different signature than the broadcaster.");
    }
    EXPECT_EQ(Messenger::ListenerCount(n), 1);  // the failed calls changed nothing
    Messenger::RemoveListener(n, &a, &Listener::OnNone);
}

TEST(Messenger, UnknownNamesAreSilentOnBroadcastAndLoggedOnRemove) {
    // Created first, so that it catches whatever the calls below log.
    engine::LogCapture capture;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    // A name without listeners is normal for a broadcast, so nothing is logged, while removing
    // from an unknown name below is reported.
    Messenger::Broadcast(std::string("Messenger_DoBetweenTransitionUI_unused"));
    EXPECT_TRUE(capture.Lines().empty());
    const std::string n = Name("");
    Messenger::RemoveListener(n, &a, &Listener::OnNone);
    EXPECT_TRUE(capture.Contains("Attempting to remove listener for type \"" + n +
                                 "\" but Messenger doesn't know about this event type."));
}

TEST(Messenger, RemovingAHandlerThatWasNeverAddedChangesNothing) {
    engine::LogCapture capture;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    const std::string n = Name("");
    Messenger::AddListener(n, &a, &Listener::OnNone);
    Messenger::RemoveListener(n, &b, &Listener::OnNone);
    EXPECT_EQ(Messenger::ListenerCount(n), 1);
    // The name is known here and only the handler is not, so the warning for unknown names does
    // not appear.
    EXPECT_TRUE(capture.Lines().empty());
    Messenger::RemoveListener(n, &a, &Listener::OnNone);
    Messenger::Broadcast(n);
    EXPECT_TRUE(log.empty());
}

// A component, so its life ends with the scene. The counter is a pointer to the test's own
// variable and can still be read afterwards.
struct SceneListener : engine::Behaviour {
    ENGINE_COMPONENT(SceneListener)
    int* calls = nullptr;
    void OnNone() { ++*calls; }
};

TEST(Messenger, DestroyedSceneObjectsAreNeverCalled) {
    int calls = 0;
    const std::string n = Name("");
    {
        engine::Scene scene;
        auto* l = scene.CreateGameObject("l")->AddComponent<SceneListener>();
        l->calls = &calls;
        // Deliberately has no matching removal: the test is about the bus dropping the handler
        // once its object is destroyed.
        Messenger::AddListener(n, l, &SceneListener::OnNone);
        Messenger::Broadcast(n);
    }
    Messenger::Broadcast(n);  // the scene is gone: the handler is skipped, not called into freed memory
    EXPECT_EQ(calls, 1);
    // The dead handler is no longer counted either, so it does not linger under the name.
    EXPECT_EQ(Messenger::ListenerCount(n), 0);
}

TEST(Messenger, ObserverSeesEveryBroadcastWithArguments) {
    std::vector<std::string> seen;
    // The arguments arrive as a JSON array in call order and keep their types: 15 and true are
    // written as [15,true].
    Messenger::SetObserver([&](std::string_view name, const nlohmann::json& args) {
        seen.push_back(std::string(name) + args.dump());
    });
    // Nobody listens to this name, yet the observer is told.
    Messenger::Broadcast(std::string("Messenger_PassPlatform_obs"), 0);
    Messenger::Broadcast(std::string("Messenger_PassPlatform_Shock_obs"), 15, true);
    // The observer holds a reference to the local `seen`, so it must be unhooked before the test
    // returns.
    Messenger::SetObserver(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Messenger_PassPlatform_obs[0]",
                                              "Messenger_PassPlatform_Shock_obs[15,true]"}));
}

}  // namespace
