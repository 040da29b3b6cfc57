// Deferred destruction: what a Ref reads before and after the end of the frame, subtrees going with their
// root, the order of OnDestroy, destroying components, and destroys asked for from inside OnDestroy.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using testing::AddRecorded;
using testing::Journal;
using testing::Recorder;
using testing::Since;

// Each test builds a small tree, asks for destruction and steps the scene by whole frames, because
// Destroy only queues a request and RunFrame carries it out at its end. Refs show when an object
// is gone, and recorders write their callbacks into a Journal. A test notes the journal's size as
// a mark before it acts and compares what Since gives from there, which leaves the creation
// callbacks out. The journal is declared before the scene, so it is still there when the scene's
// teardown writes to it.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Destroy, RefStaysUntilTheEndOfTheFrameThenReadsEmpty) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("doomed");
    Ref<GameObject> object = o;
    // The transform is a component of the object, so this Ref has to read empty once the object
    // goes, though nobody asked for the transform itself.
    Ref<Transform> transform = o->transform();
    scene.Destroy(o);
    EXPECT_TRUE(object) << "destruction waits for the end of the frame";
    // The object is flagged at once but still counted: ObjectCount stays 1 until the frame below
    // has run.
    EXPECT_TRUE(o->IsDestroying());
    EXPECT_EQ(scene.ObjectCount(), 1);
    scene.RunFrame(kFrame);
    EXPECT_FALSE(object);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_TRUE(object == nullptr);
    EXPECT_FALSE(transform);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST(Destroy, RefToAnotherObjectIsUntouched) {
    Scene scene;
    Ref<GameObject> keep = scene.CreateGameObject("keep");
    scene.Destroy(scene.CreateGameObject("doomed"));
    scene.RunFrame(kFrame);
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->name(), "keep");
}

TEST(Destroy, SubtreeGoesWithItsRootParentFirst) {
    Journal journal;
    Scene scene;
    Recorder* root = AddRecorded(scene, journal, "root");
    Recorder* a = AddRecorded(scene, journal, "a", root->transform());
    AddRecorded(scene, journal, "a1", a->transform());
    Recorder* b = AddRecorded(scene, journal, "b", root->transform());
    // Taken as a Ref because the raw recorder pointers dangle after the destroying frame; only the
    // Ref may still be asked.
    Ref<GameObject> leaf = b->gameObject();
    GameObject* outsider = scene.CreateGameObject("outsider");
    // This frame gets the Start calls out of the way, so that after the mark only the calls caused
    // by the destruction are logged.
    scene.RunFrame(kFrame);
    size_t mark = journal.size();

    scene.Destroy(root->gameObject());
    scene.RunFrame(kFrame);
    // The order is depth first: a and its child a1 are finished before the sibling b, and each
    // object gets both of its calls before the next one gets its first.
    EXPECT_EQ(Since(journal, mark), (Journal{"root.OnDisable", "root.OnDestroy", "a.OnDisable", "a.OnDestroy",
                                             "a1.OnDisable", "a1.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(leaf);
    EXPECT_EQ(scene.ObjectCount(), 1);
    EXPECT_EQ(scene.RootObjects(), std::vector<GameObject*>{outsider});
}

TEST(Destroy, ChildLeavesItsParentsList) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* first = scene.CreateGameObject("first", parent->transform());
    GameObject* second = scene.CreateGameObject("second", parent->transform());
    scene.Destroy(first);
    // The queued child still counts among the two children until the frame ends.
    EXPECT_EQ(parent->transform()->childCount(), 2);
    scene.RunFrame(kFrame);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    // The list closes up: with index 0 gone, the second child moves from index 1 to index 0.
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
}

TEST(Destroy, RequestsAreCarriedOutInTheOrderAsked) {
    Journal journal;
    Scene scene;
    Recorder* a = AddRecorded(scene, journal, "a");
    Recorder* b = AddRecorded(scene, journal, "b");
    Recorder* c = AddRecorded(scene, journal, "c");
    scene.RunFrame(kFrame);
    size_t mark = journal.size();
    // The objects were created as a, b, c and are asked for as b, c, a, so an order taken from
    // creation would show up as a different journal.
    scene.Destroy(b->gameObject());
    scene.Destroy(c->gameObject());
    scene.Destroy(a->gameObject());
    scene.RunFrame(kFrame);
    EXPECT_EQ(Since(journal, mark), (Journal{"b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy",
                                             "a.OnDisable", "a.OnDestroy"}));
}

// Every way of asking twice must still destroy each object exactly once.
struct TwiceCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters that a
    // test name allows.
    const char* name;
    bool childFirst;  // ask for the child before its parent
    bool repeat;      // ask for the parent twice
};

class DestroyTwice : public ::testing::TestWithParam<TwiceCase> {};

TEST_P(DestroyTwice, EachObjectIsDestroyedOnce) {
    Journal journal;
    Scene scene;
    Recorder* parent = AddRecorded(scene, journal, "parent");
    Recorder* child = AddRecorded(scene, journal, "child", parent->transform());
    size_t mark = journal.size();
    // The two flags select the sequence of requests: {true, false} asks for child, parent; {false,
    // false} for parent, child; {false, true} for parent, parent, child. In every case the child
    // is asked for once by itself and goes once more with its parent's subtree.
    if (GetParam().childFirst) scene.Destroy(child->gameObject());
    scene.Destroy(parent->gameObject());
    if (GetParam().repeat) scene.Destroy(parent->gameObject());
    if (!GetParam().childFirst) scene.Destroy(child->gameObject());
    scene.RunFrame(kFrame);
    Journal calls = Since(journal, mark);
    // No frame ran before the mark, so the calls may hold more than the destruction; counting the
    // OnDestroy entries ignores the rest.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "parent.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Core, DestroyTwice,
                         ::testing::Values(TwiceCase{"ChildThenParent", true, false},
                                           TwiceCase{"ParentThenChild", false, false},
                                           TwiceCase{"ParentTwice", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks, from its OnDestroy, for another object to go as well.
class TakesAlong : public Behaviour {
    ENGINE_COMPONENT(TakesAlong)
    Ref<GameObject> other;
    void OnDestroy() override {
        // The Ref reads empty if the other object has already gone, which keeps a null from being
        // passed on.
        if (other) scene().Destroy(other.get());
    }
};

TEST(Destroy, DestroyAskedFromOnDestroyHappensInTheSameFrame) {
    Scene scene;
    GameObject* first = scene.CreateGameObject("first");
    Ref<GameObject> second = scene.CreateGameObject("second");
    first->AddComponent<TakesAlong>()->other = second;
    scene.Destroy(first);
    // The request for the second object arrives while the first is being destroyed at the end of
    // this frame. A single RunFrame must therefore also take requests added while it is carrying
    // out the queue.
    scene.RunFrame(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST(Destroy, DestroyImmediateIsAtOnce) {
    Journal journal;
    Scene scene;
    Recorder* r = AddRecorded(scene, journal, "a");
    Ref<GameObject> object = r->gameObject();
    // No frame has run yet, so the recorder is awake and enabled but has not started; it still
    // gets both closing calls.
    size_t mark = journal.size();
    scene.DestroyImmediate(r->gameObject());
    EXPECT_FALSE(object);
    EXPECT_EQ(Since(journal, mark), (Journal{"a.OnDisable", "a.OnDestroy"}));
    scene.RunFrame(kFrame);  // nothing left to do
}

TEST(Destroy, ComponentGoesAtFrameEndAndItsObjectStays) {
    Journal journal;
    Scene scene;
    Recorder* r = AddRecorded(scene, journal, "a");
    GameObject* o = r->gameObject();
    Ref<Recorder> component = r;
    scene.RunFrame(kFrame);
    size_t mark = journal.size();
    scene.Destroy(r);
    // Until the frame ends, a queued component is still found on its object.
    EXPECT_EQ(o->GetComponent<Recorder>(), r);
    scene.RunFrame(kFrame);
    EXPECT_FALSE(component);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(o->components().size(), 1u) << "only the transform is left";
    EXPECT_EQ(Since(journal, mark), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Destroy, TransformCannotBeDestroyedAlone) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("a");
    // The request is dropped without effect: after the frame the object is alive and still has its
    // transform.
    scene.Destroy(o->transform());
    scene.RunFrame(kFrame);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_NE(o->transform(), nullptr);
}

// The component queue must cope with the same component twice, and with a component whose object is
// freed before the frame ends; under the sanitizers a stale pointer here is a crash.
TEST(Destroy, ComponentAskedTwiceOrWithItsObjectIsDestroyedOnce) {
    Journal journal;
    Scene scene;
    Recorder* twice = AddRecorded(scene, journal, "twice");
    Recorder* withObject = AddRecorded(scene, journal, "withObject");
    Recorder* withImmediate = AddRecorded(scene, journal, "withImmediate");
    size_t mark = journal.size();
    scene.Destroy(twice);
    scene.Destroy(twice);
    scene.Destroy(withObject);
    scene.Destroy(withObject->gameObject());
    // The component is queued first and its object is then freed at once, so the queue still has
    // an entry for a component that no longer exists when the frame comes to it.
    scene.Destroy(withImmediate);
    scene.DestroyImmediate(withImmediate->gameObject());
    scene.RunFrame(kFrame);
    Journal calls = Since(journal, mark);
    for (const char* expected : {"twice.OnDestroy", "withObject.OnDestroy", "withImmediate.OnDestroy"}) {
        EXPECT_EQ(std::count(calls.begin(), calls.end(), expected), 1) << expected;
    }
    // The object that is left is 'twice', which lost only its recorder; the other two went as
    // whole objects.
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST(Destroy, FindSkipsObjectsOnTheirWayOut) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b", a->transform());
    // From here b is flagged but still in the tree. The search must skip it both by plain name and
    // by path, while its parent a stays findable.
    scene.Destroy(b);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.Find("a/b"), nullptr);
    EXPECT_EQ(scene.Find("a"), a);
}

TEST(Destroy, TeardownDisablesAndDestroysEverything) {
    Journal journal;
    {
        Scene scene;
        Recorder* root = AddRecorded(scene, journal, "root");
        AddRecorded(scene, journal, "child", root->transform());
        AddRecorded(scene, journal, "other");
        // Drops the creation callbacks, so the whole journal can be compared with what the scene's
        // destructor causes at the closing brace.
        journal.clear();
    }
    // Teardown takes the roots in the order they were created and finishes the subtree of one
    // before it begins the next.
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "root.OnDestroy", "child.OnDisable", "child.OnDestroy",
                                "other.OnDisable", "other.OnDestroy"}));
}

}  // namespace
}  // namespace engine
