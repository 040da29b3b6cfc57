// Scene queries and copies: Find by name and path, Instantiate as a deep copy with remapped references,
// and collecting components below an object with and without inactive ones.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

struct FindCase {
    const char* query;
    const char* expected;  // the found object's path from its root, or null for none
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << '"' << c.query << '"';
}

// Climbs the parent links and puts each name in front, so the result reads from the root down:
// "key", then "ring/key", then "tower/ring/key". The object must not be null, as its name is read
// first.
std::string PathOf(const GameObject* o) {
    std::string path = o->name();
    for (Transform* t = o->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

class SceneFind : public ::testing::TestWithParam<FindCase> {};

// Each query runs against a freshly built tree. A null is expected for an inactive object or
// ancestor, a path that does not begin at a root, or a name that does not exist.
TEST_P(SceneFind, FindsActiveObjectsByNameOrRootPath) {
    // tower ─┬─ ring ─── key
    //        └─ hidden (inactive) ─── key
    // ring (a second root of that name, with no key)
    // sleeping (inactive root) ─── lamp
    Scene scene;
    GameObject* tower = scene.CreateGameObject("tower");
    // Created before the root of the same name, and the query "ring" is expected to return this
    // one, though it lies deeper.
    GameObject* ring = scene.CreateGameObject("ring", tower->transform());
    scene.CreateGameObject("key", ring->transform());
    GameObject* hidden = scene.CreateGameObject("hidden", tower->transform());
    scene.CreateGameObject("key", hidden->transform());
    // Only hidden's own flag is cleared. The key below it is not switched off itself, yet
    // "tower/hidden/key" must find nothing, so an inactive ancestor is enough to keep an object
    // out of the search.
    hidden->SetActive(false);
    // Has no key below it, so "ring/key" fails at this root. The ring with a key hangs under
    // tower, where a path beginning with ring must not reach.
    scene.CreateGameObject("ring");
    GameObject* sleeping = scene.CreateGameObject("sleeping");
    scene.CreateGameObject("lamp", sleeping->transform());
    sleeping->SetActive(false);

    GameObject* found = scene.Find(GetParam().query);
    if (!GetParam().expected) {
        // The message is built only when the expectation fails, and then found is not null, so
        // PathOf is not handed a null pointer here.
        EXPECT_EQ(found, nullptr) << PathOf(found);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(PathOf(found), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, SceneFind,
                         ::testing::Values(FindCase{"tower", "tower"}, FindCase{"tower/ring", "tower/ring"},
                                           FindCase{"tower/ring/key", "tower/ring/key"},
                                           FindCase{"key", "tower/ring/key"}, FindCase{"ring", "tower/ring"},
                                           FindCase{"ring/key", nullptr},  // a path starts at a root
                                           FindCase{"tower/hidden", nullptr},
                                           FindCase{"tower/hidden/key", nullptr}, FindCase{"hidden", nullptr},
                                           FindCase{"lamp", nullptr}, FindCase{"sleeping/lamp", nullptr},
                                           FindCase{"tower/nothing", nullptr}, FindCase{"nothing", nullptr}));

// A part with plain fields and references, some inside its own tree and some outside it.
class Part : public Behaviour {
    ENGINE_COMPONENT(Part)
    int count = 0;
    std::string label;
    std::vector<float> weights;
    Ref<GameObject> inside;
    Ref<Part> insidePart;
    Ref<Transform> outside;

    // Passes each reference through the map of originals to copies. The map returns the copy for a
    // target that was cloned with the tree and the target itself for one that was not, so outside
    // can go through the same call. A new Ref field in this class needs a line here to follow the
    // copy.
    void RemapReferences(const CloneMap& map) override {
        inside = map.Map(inside.get());
        insidePart = map.Map(insidePart.get());
        outside = map.Map(outside.get());
    }
};

class Instantiate : public ::testing::Test {
protected:
    // root (tag "Normal", layer 3) ─┬─ arm (inactive, rotated) ─── hand (Part)
    //                               └─ leg
    void SetUp() override {
        root = templates.CreateGameObject("root");
        root->SetTag("Normal");
        root->SetLayer(3);
        root->transform()->SetLocalPosition({1, 2, 3});
        GameObject* arm = templates.CreateGameObject("arm", root->transform());
        arm->transform()->SetLocalEulerAngles({0, 90, 0});
        arm->transform()->SetLocalScale({2, 2, 2});
        arm->SetActive(false);
        hand = templates.CreateGameObject("hand", arm->transform());
        templates.CreateGameObject("leg", root->transform());
        outsider = templates.CreateGameObject("outsider");

        rootPart = root->AddComponent<Part>();
        rootPart->count = 7;
        rootPart->label = "seven";
        rootPart->weights = {0.5f, 1.5f};
        rootPart->inside = hand;
        rootPart->outside = outsider->transform();
        Part* handPart = hand->AddComponent<Part>();
        handPart->SetEnabled(false);
        rootPart->insidePart = handPart;
        // Closes a loop between the two parts. Whichever is copied first refers to one that has no
        // copy yet, so references can only be remapped once both copies exist.
        handPart->insidePart = rootPart;
    }

    // Declared before scene, so it is destroyed after it: members are torn down in reverse order,
    // and the copies in scene hold references to outsider, which lives here.
    Scene templates{1, Scene::Kind::Assets};
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    GameObject* outsider = nullptr;
    Part* rootPart = nullptr;
    Scene scene;
};

TEST_F(Instantiate, CopiesTheTreeWithItsSettings) {
    GameObject* copy = scene.Instantiate(*root);
    EXPECT_NE(copy, root);
    EXPECT_EQ(&copy->scene(), &scene);
    EXPECT_EQ(copy->name(), "root");
    EXPECT_EQ(copy->tag(), "Normal");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* arm = copy->transform()->GetChild(0);
    EXPECT_EQ(arm->gameObject()->name(), "arm");
    EXPECT_EQ(copy->transform()->GetChild(1)->gameObject()->name(), "leg");
    EXPECT_FALSE(arm->gameObject()->activeSelf());
    EXPECT_EQ(arm->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(arm->localEulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(arm->childCount(), 1);
    // Counts root, arm, hand and leg. The outsider is only referred to, and being referred to does
    // not get an object copied.
    EXPECT_EQ(scene.ObjectCount(), 4);
    EXPECT_EQ(templates.ObjectCount(), 5) << "the templates are untouched";
}

TEST_F(Instantiate, CopiesFieldValuesAndEnabledFlags) {
    GameObject* copy = scene.Instantiate(*root);
    Part* part = copy->GetComponent<Part>();
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part, rootPart);
    EXPECT_EQ(part->count, 7);
    EXPECT_EQ(part->label, "seven");
    EXPECT_EQ(part->weights, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_TRUE(part->enabled());
    // Transform::Find walks down from the copied root by child names and passes through arm
    // although it is inactive, unlike Scene::Find, which leaves inactive objects out.
    Part* handPart = copy->transform()->Find("arm/hand")->gameObject()->GetComponent<Part>();
    ASSERT_NE(handPart, nullptr);
    EXPECT_FALSE(handPart->enabled());
}

TEST_F(Instantiate, ReferencesInsideTheTreePointAtTheCopy) {
    GameObject* copy = scene.Instantiate(*root);
    Part* part = copy->GetComponent<Part>();
    GameObject* copiedHand = copy->transform()->Find("arm/hand")->gameObject();
    EXPECT_EQ(part->inside.get(), copiedHand);
    EXPECT_EQ(part->insidePart.get(), copiedHand->GetComponent<Part>());
    EXPECT_EQ(copiedHand->GetComponent<Part>()->insidePart.get(), part);
    EXPECT_EQ(part->outside.get(), outsider->transform()) << "a reference leaving the tree stays as it was";
    EXPECT_EQ(rootPart->inside.get(), hand) << "the original keeps its own references";
}

TEST_F(Instantiate, CopiesAreIndependent) {
    GameObject* first = scene.Instantiate(*root);
    GameObject* second = scene.Instantiate(*root);
    first->GetComponent<Part>()->count = 1;
    first->transform()->SetLocalPosition({9, 9, 9});
    EXPECT_EQ(second->GetComponent<Part>()->count, 7);
    EXPECT_EQ(second->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(rootPart->count, 7);
    // Each copy has its own hand, so remapping for the second copy did not reuse the first one's
    // targets.
    EXPECT_NE(first->GetComponent<Part>()->inside.get(), second->GetComponent<Part>()->inside.get());
    scene.Destroy(first);
    // Runs a frame after Destroy so that a removal put off until the frame runs has also happened
    // before the second copy is checked.
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(second->GetComponent<Part>()->inside) << "destroying one copy leaves the other whole";
}

// The holder is both moved and turned, so the two modes end in different places. With the local
// pose kept, (1, 2, 3) turns to (3, 2, -1) and lands at (13, 2, -1) in the world. With the world
// pose kept, the copy stays at (1, 2, 3), which takes a local position of (-3, 2, -9).
TEST_F(Instantiate, UnderAParentKeepsLocalOrWorldPose) {
    GameObject* holder = scene.CreateGameObject("holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    holder->transform()->SetLocalEulerAngles({0, 90, 0});

    GameObject* local = scene.Instantiate(*root, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));

    GameObject* world = scene.Instantiate(*root, holder->transform(), true);
    Vector3 p = world->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
}

// Notes where it stands when it wakes.
class PoseWitness : public Behaviour {
    ENGINE_COMPONENT(PoseWitness)
    Vector3 positionInAwake{-1, -1, -1};
    // Starts at a value that neither mode expects, as positionInAwake does, so an Awake that never
    // ran cannot pass the checks.
    Vector3 scaleInAwake{-1, -1, -1};
    // Reads world values, which depend on the parent chain. They come out right only if the copy
    // already hangs under its parent, with its final local pose, when Awake is called.
    void Awake() override {
        positionInAwake = transform()->position();
        scaleInAwake = transform()->lossyScale();
    }
};

TEST(InstantiateUnderParent, CopyWakesAlreadyInPlace) {
    Scene templates(1, Scene::Kind::Assets);
    GameObject* original = templates.CreateGameObject("original");
    original->transform()->SetLocalPosition({1, 2, 3});
    original->transform()->SetLocalScale({2, 2, 2});
    original->AddComponent<PoseWitness>();

    Scene scene;
    GameObject* holder = scene.CreateGameObject("holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    holder->transform()->SetLocalScale({4, 4, 4});
    for (bool keepWorld : {false, true}) {
        SCOPED_TRACE(keepWorld ? "keeping the world pose" : "keeping the local pose");
        GameObject* copy = scene.Instantiate(*original, holder->transform(), keepWorld);
        auto* witness = copy->GetComponent<PoseWitness>();
        const Vector3 position = copy->transform()->position();
        const Vector3 scale = copy->transform()->lossyScale();
        // Exact equality fits here: the same query is repeated on a pose that should not have
        // changed since Awake, so a difference means the copy was moved afterwards.
        EXPECT_EQ(witness->positionInAwake, position);
        EXPECT_EQ(witness->scaleInAwake, scale);
        // Keeping the local pose gives 10 + 4 * 1 = 14, 4 * 2 = 8 and 4 * 3 = 12, with scale 4 * 2
        // = 8. Keeping the world pose leaves the original's own values, so the local scale becomes
        // 2 / 4 = 0.5.
        const Vector3 expectedPosition = keepWorld ? Vector3(1, 2, 3) : Vector3(14, 8, 12);
        const Vector3 expectedScale = keepWorld ? Vector3(2, 2, 2) : Vector3(8, 8, 8);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(position[i], expectedPosition[i], 1e-4f);
            EXPECT_NEAR(scale[i], expectedScale[i], 1e-4f);
        }
    }
}

TEST_F(Instantiate, CopyOfARunningObjectIsANewObject) {
    GameObject* original = scene.Instantiate(*root);
    // Held by Ref instead of a plain pointer, so the last check can ask whether the object still
    // exists after its source is destroyed.
    Ref<GameObject> copy = scene.Instantiate(*original);
    EXPECT_NE(copy->InstanceId(), original->InstanceId());
    EXPECT_EQ(copy->GetComponent<Part>()->inside.get(), copy->transform()->Find("arm/hand")->gameObject());
    scene.Destroy(original);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(copy);
}

// Two behaviour kinds to look for below an object.
class Marker : public Behaviour {
    ENGINE_COMPONENT(Marker)
};
class OtherMarker : public Behaviour {
    ENGINE_COMPONENT(OtherMarker)
};

TEST(ComponentsInChildren, DepthFirstInChildOrderWithOrWithoutInactive) {
    // root(M) ─┬─ a(M, O) ─── a1(M)
    //          ├─ b (inactive, M) ─── b1(M)
    //          └─ c(M, disabled)
    Scene scene;
    GameObject* root = scene.CreateGameObject("root");
    GameObject* a = scene.CreateGameObject("a", root->transform());
    GameObject* a1 = scene.CreateGameObject("a1", a->transform());
    GameObject* b = scene.CreateGameObject("b", root->transform());
    GameObject* b1 = scene.CreateGameObject("b1", b->transform());
    GameObject* c = scene.CreateGameObject("c", root->transform());
    Marker* mRoot = root->AddComponent<Marker>();
    Marker* mA = a->AddComponent<Marker>();
    a->AddComponent<OtherMarker>();
    Marker* mA1 = a1->AddComponent<Marker>();
    Marker* mB = b->AddComponent<Marker>();
    Marker* mB1 = b1->AddComponent<Marker>();
    Marker* mC = c->AddComponent<Marker>();
    mC->SetEnabled(false);
    // Takes b1 out of the default search as well, though b1's own flag is not touched.
    b->SetActive(false);

    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mRoot, mA, mA1, mC}))
        << "disabled components count, inactive objects do not";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{mRoot, mA, mA1, mB, mB1, mC}));
    EXPECT_EQ(b->GetComponentsInChildren<Marker>(), std::vector<Marker*>{});
    EXPECT_EQ(b->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mB, mB1}));
    EXPECT_EQ(root->GetComponentsInChildren<OtherMarker>().size(), 1u);
    // These are mRoot, mA, the OtherMarker on a, mA1 and mC. Transforms are components but not
    // behaviours, so they add nothing to the count.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 5u) << "a base class finds every kind";
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), a->GetComponent<OtherMarker>());
    // The upward search begins with the object itself, so b1 yields its own marker and not the one
    // on b.
    EXPECT_EQ(b1->GetComponentInParent<Marker>(), mB1);
    EXPECT_EQ(a1->GetComponentInParent<OtherMarker>(), a->GetComponent<OtherMarker>());
    EXPECT_EQ(root->GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(a->GetComponent("OtherMarker"), a->GetComponent<OtherMarker>());
    EXPECT_EQ(a->GetComponent("Transform"), a->transform());
    EXPECT_EQ(a->GetComponent("Nothing"), nullptr);
}

// A kind of marker nothing derives from, looked up by its exact type.
class LastMarker final : public Marker {
    ENGINE_COMPONENT(LastMarker)
};

// Each way of matching a type (exact for a final class, the collider base's own test, dynamic_cast for
// other bases) finds that type and its kinds and nothing else.
TEST(ComponentsInChildren, EachKindOfLookUpFindsItsTypeOnly) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("root");
    Marker* marker = root->AddComponent<Marker>();
    LastMarker* last = root->AddComponent<LastMarker>();
    auto* box = root->AddComponent<BoxCollider>();
    OtherMarker* other = root->AddComponent<OtherMarker>();
    auto* sphere = scene.CreateGameObject("child", root->transform())->AddComponent<SphereCollider>();

    EXPECT_EQ(root->GetComponentsInChildren<LastMarker>(), std::vector<LastMarker*>{last});
    // The base type finds both, in the order they were added, because LastMarker derives from
    // Marker; the exact look-up above leaves the plain marker out.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{marker, last}));
    EXPECT_EQ(root->GetComponentsInChildren<Collider>(), (std::vector<Collider*>{box, sphere}));
    EXPECT_EQ(root->GetComponentsInChildren<BoxCollider>(), std::vector<BoxCollider*>{box});
    EXPECT_EQ(root->GetComponentsInChildren<SphereCollider>(), std::vector<SphereCollider*>{sphere});
    EXPECT_EQ(root->GetComponent<Collider>(), box);
    EXPECT_EQ(root->GetComponent<OtherMarker>(), other);
    EXPECT_EQ(root->GetComponent<const LastMarker>(), last);
    EXPECT_EQ(ComponentCast<Collider>(root->transform()), nullptr) << "not a behaviour at all";
    EXPECT_EQ(ComponentCast<LastMarker>(marker), nullptr);
}

TEST(SceneObjects, FindObjectOfTypeAndRootObjects) {
    Scene scene;
    // Created first, so its marker comes ahead of the active one when inactive objects are
    // included. This is what makes the two FindObjectOfType<Marker> calls give different answers.
    GameObject* sleeping = scene.CreateGameObject("sleeping");
    Marker* hiddenMarker = sleeping->AddComponent<Marker>();
    sleeping->SetActive(false);
    GameObject* awake = scene.CreateGameObject("awake");
    GameObject* child = scene.CreateGameObject("child", awake->transform());
    Marker* marker = child->AddComponent<Marker>();
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), marker);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(true), hiddenMarker);
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(true), nullptr);
    // Inactive roots are listed too, in order of creation, while child is left out because it has
    // a parent.
    EXPECT_EQ(scene.RootObjects(), (std::vector<GameObject*>{sleeping, awake}));
}

}  // namespace
}  // namespace engine
