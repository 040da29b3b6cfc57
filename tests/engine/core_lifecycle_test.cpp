// Behaviour callbacks: their order at creation, on (de)activation of an object or a subtree, on enabling and
// disabling, around the first frame, and when a copied tree comes to life.
#include <gtest/gtest.h>

#include <functional>

#include "core_recorder.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using testing::AddRecorded;
using testing::Journal;
using testing::Recorder;
using testing::Since;

// Most of the order rules are rows in one table: a row acts on a fresh scene, its recorders write
// into a journal, and a single parameterised test compares that journal with the row's expected
// list. Entries that begin with "--" are written by the row itself, to show which calls came
// before or after a step. The tests after the table use small behaviours of their own for what a
// journal alone cannot show, such as what an Awake can see or how often an Update ran. Any journal
// has to be declared before the scenes that report to it.
constexpr float kFrame = 1.0f / 60.0f;

struct LifecycleCase {
    const char* name;
    // Builds and acts; everything logged from the start counts.
    std::function<void(Scene&, Journal&)> act;
    // Must match the whole journal, so a missing, extra or misplaced call fails the row.
    Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallsArriveInEngineOrder) {
    const LifecycleCase& c = GetParam();
    Journal journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    c.act(scene, journal);
    // Compared while the scene is still alive, so the calls of its teardown are not part of any
    // expected list.
    EXPECT_EQ(journal, c.expected);
}

const LifecycleCase kLifecycleCases[] = {
    {"AddedToActiveObject", [](Scene& s, Journal& j) { AddRecorded(s, j, "a"); }, {"a.Awake", "a.OnEnable"}},
    {"FirstFrameStartsThenUpdates",
     [](Scene& s, Journal& j) {
         // The final true makes the recorder log Update, LateUpdate and FixedUpdate too. Rows that
         // leave it out see only the calls that mark a change of state, which is why their frames
         // add just a Start.
         AddRecorded(s, j, "a", nullptr, true);
         s.RunFrame(kFrame);  // 1/60 s: no fixed step yet
         s.RunFrame(kFrame);  // 2/60 s: the first 0.02 s step is due
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
      "a.LateUpdate"}},
    {"InactiveAtCreationThenActivated",
     [](Scene& s, Journal& j) {
         GameObject* o = s.CreateGameObject("a");
         // Switched off before the component is added, so that Awake is held back; the journal is
         // still empty when the marker is written.
         o->SetActive(false);
         o->AddComponent<Recorder>(&j);
         j.push_back("-- activate");
         o->SetActive(true);
         s.RunFrame(kFrame);
     },
     {"-- activate", "a.Awake", "a.OnEnable", "a.Start"}},
    {"SubtreeActivatesParentFirstAndSkipsInactiveChild",
     [](Scene& s, Journal& j) {
         GameObject* root = s.CreateGameObject("root");
         root->SetActive(false);
         Recorder* a = AddRecorded(s, j, "a", root->transform());
         AddRecorded(s, j, "b", a->transform());
         Recorder* c = AddRecorded(s, j, "c", root->transform());
         // c is switched off itself, so it stays asleep when the root comes on. d has its own
         // switch on but sits under c, so it stays asleep as well.
         c->gameObject()->SetActive(false);
         AddRecorded(s, j, "d", c->transform());
         j.push_back("-- activate");
         root->SetActive(true);
     },
     {"-- activate", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}},
    {"DisablingBehaviourKeepsObjectActive",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a", nullptr, true);
         s.RunFrame(kFrame);
         // The frame that follows reaches 0.033 s, and its fixed step passes unseen by the
         // disabled recorder. The frame after enabling reaches 0.05 s, past the step at 0.04 s,
         // and so logs one FixedUpdate. Start does not come again.
         r->SetEnabled(false);
         s.RunFrame(kFrame);  // no callbacks while disabled
         r->SetEnabled(true);
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
      "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"DeactivatingObjectDisablesAndReactivationDoesNotAwakeAgain",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a");
         s.RunFrame(kFrame);
         // Off and on again without a frame between still gives one OnDisable and one OnEnable,
         // but neither a second Awake nor a second Start.
         r->gameObject()->SetActive(false);
         r->gameObject()->SetActive(true);
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
    {"AncestorDeactivatedDisablesDescendants",
     [](Scene& s, Journal& j) {
         Recorder* root = AddRecorded(s, j, "root");
         Recorder* mid = AddRecorded(s, j, "mid", root->transform());
         AddRecorded(s, j, "leaf", mid->transform());
         j.push_back("-- off");
         // All three get OnDisable, parent first, though only the root's own switch was changed.
         root->gameObject()->SetActive(false);
         mid->gameObject()->SetActive(false);  // already inactive in the hierarchy: no calls
         j.push_back("-- on");
         root->gameObject()->SetActive(true);  // mid stays off, and with it leaf
     },
     {"root.Awake", "root.OnEnable", "mid.Awake", "mid.OnEnable", "leaf.Awake", "leaf.OnEnable", "-- off",
      "root.OnDisable", "mid.OnDisable", "leaf.OnDisable", "-- on", "root.OnEnable"}},
    {"DisabledBehaviourAwakesButNeitherEnablesNorStarts",
     [](Scene& s, Journal& j) {
         GameObject* o = s.CreateGameObject("a");
         o->SetActive(false);
         Recorder* r = o->AddComponent<Recorder>(&j);
         // Awake depends only on the object being active, whereas OnEnable and Start also need the
         // behaviour enabled. Disabled at activation, it therefore wakes and then waits.
         r->SetEnabled(false);
         o->SetActive(true);
         s.RunFrame(kFrame);
         j.push_back("-- enable");
         r->SetEnabled(true);
         s.RunFrame(kFrame);
     },
     {"a.Awake", "-- enable", "a.OnEnable", "a.Start"}},
    {"StartRunsOnceWhateverTogglesComeBeforeIt",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a");
         // Each toggle is reported at once, so two rounds of off and on give two pairs of calls,
         // while Start waits for a frame and comes once over the two frames below.
         r->SetEnabled(false);
         r->SetEnabled(true);
         r->gameObject()->SetActive(false);
         r->gameObject()->SetActive(true);
         s.RunFrame(kFrame);
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}},
    {"StartWaitsWhileDisabledBeforeTheFrame",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a");
         // The disabled frame does not use Start up; it is kept for the first frame after
         // enabling.
         r->SetEnabled(false);
         s.RunFrame(kFrame);
         j.push_back("-- enable");
         r->SetEnabled(true);
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "-- enable", "a.OnEnable", "a.Start"}},
    {"DestroyDisablesThenDestroysAtFrameEnd",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a", nullptr, true);
         s.RunFrame(kFrame);
         s.Destroy(r->gameObject());
         j.push_back("-- destroy asked");
         s.RunFrame(kFrame);  // still updated in this frame, gone after it
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "-- destroy asked", "a.FixedUpdate",
      "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
    {"NeverActiveBehaviourGetsNoOnDestroy",
     [](Scene& s, Journal& j) {
         GameObject* o = s.CreateGameObject("a");
         o->SetActive(false);
         o->AddComponent<Recorder>(&j);
         // OnDestroy is paired with Awake. This recorder never woke, so it goes without any call
         // and the expected list is empty.
         s.Destroy(o);
         s.RunFrame(kFrame);
     },
     {}},
    {"DisabledButAwokenBehaviourGetsOnDestroyWithoutOnDisable",
     [](Scene& s, Journal& j) {
         Recorder* r = AddRecorded(s, j, "a");
         // OnDisable is given here, so the destruction at the end of the frame adds only OnDestroy
         // and does not disable a second time.
         r->SetEnabled(false);
         s.Destroy(r->gameObject());
         s.RunFrame(kFrame);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
    {"ReparentingUnderInactiveParentDisables",
     [](Scene& s, Journal& j) {
         GameObject* shelf = s.CreateGameObject("shelf");
         shelf->SetActive(false);
         Recorder* r = AddRecorded(s, j, "a");
         // The recorder's own switch is never touched: moving it under the inactive shelf turns it
         // off through its parent, and moving it back to the root, with a null parent, turns it on
         // again.
         r->transform()->SetParent(shelf->transform());
         j.push_back("-- back to the root");
         r->transform()->SetParent(nullptr);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "-- back to the root", "a.OnEnable"}},
};

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A behaviour that reports, from its Awake, what it can already see of its copied tree.
class TreeWitness : public Behaviour {
    ENGINE_COMPONENT(TreeWitness)
    int childrenSeenInAwake = -1;
    bool childBehaviourSeenInAwake = false;
    void Awake() override {
        // The field starts at -1, so a witness that never woke can be told from one that woke and
        // saw no children.
        childrenSeenInAwake = transform()->childCount();
        // The count is tested first because GetChild(0) on a childless transform is an
        // out-of-range index.
        childBehaviourSeenInAwake =
            transform()->childCount() > 0 &&
            transform()->GetChild(0)->gameObject()->GetComponent<Recorder>() != nullptr;
    }
};

TEST(Lifecycle, InstantiatedTreeWakesOnlyAfterItIsComplete) {
    Journal journal;
    Scene templates(1, Scene::Kind::Assets);
    GameObject* root = templates.CreateGameObject("root");
    // Added before the recorders and on the root, so its Awake comes early; if the copy were woken
    // piece by piece, the child or its recorder would not be there yet.
    root->AddComponent<TreeWitness>();
    root->AddComponent<Recorder>(&journal);
    templates.CreateGameObject("child", root->transform())->AddComponent<Recorder>(&journal);
    EXPECT_TRUE(journal.empty()) << "templates never get callbacks";

    Scene scene;
    GameObject* copy = scene.Instantiate(*root);
    auto* witness = copy->GetComponent<TreeWitness>();
    EXPECT_EQ(witness->childrenSeenInAwake, 1);
    EXPECT_TRUE(witness->childBehaviourSeenInAwake);
    // The copies report into the same journal as the templates were given, and the parent is awake
    // and enabled before the child wakes.
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, InstantiatedUnderInactiveParentStaysAsleep) {
    Journal journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    GameObject* original = scene.CreateGameObject("thing");
    original->SetActive(false);
    original->AddComponent<Recorder>(&journal);
    GameObject* shelf = scene.CreateGameObject("shelf");
    shelf->SetActive(false);
    // Switched on so that the copy is taken from an active object: what keeps the copy asleep is
    // then only the shelf. The original's own calls are cleared just below.
    original->SetActive(true);
    journal.clear();

    GameObject* copy = scene.Instantiate(*original, shelf->transform());
    EXPECT_TRUE(journal.empty());
    shelf->SetActive(true);
    EXPECT_EQ(journal, (Journal{"thing.Awake", "thing.OnEnable"}));
    EXPECT_EQ(copy->transform()->parent(), shelf->transform());
}

// Creates a recorded object from its first Update.
class Spawner : public Behaviour {
    ENGINE_COMPONENT(Spawner)
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        // Set so that later Updates do not add another object; one is enough for the test.
        spawned = true;
        scene().CreateGameObject("late")->AddComponent<Recorder>(journal, true);
    }
};

TEST(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    // The journal has to be set before the first frame, since the spawner passes it on to the
    // recorder it adds in its Update.
    scene.CreateGameObject("spawner")->AddComponent<Spawner>()->journal = &journal;
    scene.RunFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"})) << "no Update or LateUpdate before Start";
    size_t mark = journal.size();
    // The second frame reaches 0.033 s, so a fixed step is due, and Start must come before even
    // that FixedUpdate.
    scene.RunFrame(kFrame);
    EXPECT_EQ(Since(journal, mark),
              (Journal{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, RunningCountFollowsEnabledAndActive) {
    Journal journal;  // outlives the scene, whose teardown still reports
    Scene scene;
    Recorder* a = AddRecorded(scene, journal, "a");
    Recorder* b = AddRecorded(scene, journal, "b", a->transform());
    // The count is read without running a frame: it follows the switches at once and includes
    // behaviours that have not started yet.
    EXPECT_EQ(scene.RunningBehaviours(), 2);
    b->SetEnabled(false);
    EXPECT_EQ(scene.RunningBehaviours(), 1);
    EXPECT_FALSE(b->isActiveAndEnabled());
    // b is already off and must not be taken away a second time; the count drops from 1 to 0 for a
    // alone.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(scene.RunningBehaviours(), 0);
    EXPECT_FALSE(a->isActiveAndEnabled());
    // Deactivating the object leaves the behaviour's own switch on, so it can run again when the
    // object returns.
    EXPECT_TRUE(a->enabled());
}

// Counts its Updates and FixedUpdates.
class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter)
    int updates = 0;
    int fixedUpdates = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

// In its Update and FixedUpdate, switches another object off and on again, as a pool does when it takes
// an object back and hands it straight out again.
class Recycler : public Behaviour {
    ENGINE_COMPONENT(Recycler)
    Ref<GameObject> target;
    void Update() override { Recycle(); }
    void FixedUpdate() override { Recycle(); }
    // Expects target to be set and alive. Switching off and on takes the target's behaviours out
    // of the running ones and puts them back while the scene is going through them, where an entry
    // could be missed or visited twice.
    void Recycle() {
        target->SetActive(false);
        target->SetActive(true);
    }
};

TEST(Lifecycle, ObjectRecycledWithinAFrameIsUpdatedOncePerFrame) {
    // The order in which the two components are added decides which updates first. The target is
    // thus recycled once after its own call of the frame, where a second call is the danger, and
    // once before it, where a lost call is.
    for (bool targetFirst : {true, false}) {
        SCOPED_TRACE(targetFirst ? "target updates before the recycler" : "target updates after it");
        Scene scene;
        GameObject* target = scene.CreateGameObject("target");
        GameObject* recyclerObject = scene.CreateGameObject("recycler");
        Counter* counter = nullptr;
        if (targetFirst) counter = target->AddComponent<Counter>();
        recyclerObject->AddComponent<Recycler>()->target = target;
        if (!targetFirst) counter = target->AddComponent<Counter>();
        // A frame of 0.02 s is as long as one fixed step, so six frames should give six of each
        // call. The recycler switches the target in both phases of each frame.
        for (int frame = 0; frame < 6; ++frame) scene.RunFrame(0.02f);
        EXPECT_EQ(counter->updates, 6);
        EXPECT_EQ(counter->fixedUpdates, 6);
    }
}

}  // namespace
}  // namespace engine
