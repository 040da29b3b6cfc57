// Transform: reparenting with and without keeping the world pose, world queries under rotated and scaled
// parents, finding children by path, and sibling order.
#include <gtest/gtest.h>

#include "tests/engine/math_expect.h"

#include "engine/core/Check.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using math_test::ExpectNear;
using math_test::ExpectSameRotation;
using math_test::kTolerance;

// The defaults describe the identity pose, so an empty {} for a whole pose in the cases below
// stands for a parent that changes nothing.
struct Pose {
    Vector3 position{0, 0, 0};
    Vector3 euler{0, 0, 0};
    Vector3 scale{1, 1, 1};
};

// Sets local values only, so the resulting world pose depends on the parent the transform has.
void Apply(Transform& t, const Pose& p) {
    t.SetLocalPosition(p.position);
    t.SetLocalEulerAngles(p.euler);
    t.SetLocalScale(p.scale);
}

struct ReparentCase {
    const char* name;
    Pose grandparent;  // the new parent hangs under this one
    Pose parent;       // the new parent
    Pose child;        // the child's pose at the root, before it moves
};

void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

class Reparent : public ::testing::TestWithParam<ReparentCase> {
protected:
    // Builds grandparent over parent, and the child apart from them as a root. Being a root, the
    // child has a world pose equal to its local pose, which the tests rely on when they compare
    // one with the other.
    void SetUp() override {
        const ReparentCase& c = GetParam();
        GameObject* g = scene.CreateGameObject("grandparent");
        Apply(*g->transform(), c.grandparent);
        parent = scene.CreateGameObject("parent", g->transform())->transform();
        Apply(*parent, c.parent);
        child = scene.CreateGameObject("child")->transform();
        Apply(*child, c.child);
    }
    Scene scene;
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_P(Reparent, KeepingWorldPoseLeavesTheObjectWhereItWas) {
    const Vector3 position = child->position();
    const Quaternion rotation = child->rotation();
    const Vector3 scale = child->lossyScale();
    // A point away from the origin takes rotation, scale and position together, so it catches a
    // mistake that the three separate checks might miss. It is taken before the move, like the
    // values above.
    const Vector3 probe = child->TransformPoint({0.3f, -1.2f, 2.0f});

    child->SetParent(parent, true);
    EXPECT_EQ(child->parent(), parent);
    ExpectNear(child->position(), position);
    ExpectSameRotation(child->rotation(), rotation);
    ExpectNear(child->lossyScale(), scale);
    ExpectNear(child->TransformPoint({0.3f, -1.2f, 2.0f}), probe);

    child->SetParent(nullptr, true);  // and back out again
    // With no parent again, the local values must equal the world values recorded at the start, so
    // the trip in and out loses nothing beyond the tolerance.
    ExpectNear(child->localPosition(), position);
    ExpectSameRotation(child->localRotation(), rotation);
    ExpectNear(child->localScale(), scale);
}

TEST_P(Reparent, NotKeepingWorldPoseKeepsTheLocalPose) {
    const Vector3 localPosition = child->localPosition();
    const Quaternion localRotation = child->localRotation();
    const Vector3 localScale = child->localScale();

    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), localPosition);
    ExpectSameRotation(child->localRotation(), localRotation);
    ExpectNear(child->localScale(), localScale);
    // The kept local pose is now read relative to parent, so the object may move in the world. In
    // the rotation below the parent's factor comes first, since quaternion products do not
    // commute.
    ExpectNear(child->position(), parent->TransformPoint(localPosition));
    ExpectSameRotation(child->rotation(), parent->rotation() * localRotation);
}

// The world matrix, the point transforms and the world rotation must tell the same story.
TEST_P(Reparent, WorldQueriesAgree) {
    child->SetParent(parent, false);
    const Vector3 p(1.5f, -0.5f, 2.5f);
    // The fourth component of 1 makes the matrix apply its translation, as needed for a point.
    Vector3 viaMatrix = Vector3(child->localToWorldMatrix() * Vector4(p, 1));
    ExpectNear(child->TransformPoint(p), viaMatrix);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
    ExpectNear(Vector3(child->worldToLocalMatrix() * Vector4(viaMatrix, 1)), p);
    ExpectNear(child->position(), child->TransformPoint({0, 0, 0}));
    ExpectNear(child->forward(), child->TransformDirection({0, 0, 1}));
    ExpectNear(child->InverseTransformDirection(child->forward()), {0, 0, 1});
}

// In ScaledParent the parent sits at (1, 0, 0) with scale 2, so a child at (3, 4, 5) needs the
// local position (1, 2, 2.5) and scale 0.5 to stay put. The uneven scale comes without rotation
// because a turned child under it would be sheared, which a scale per axis cannot express.
INSTANTIATE_TEST_SUITE_P(
    Core, Reparent,
    ::testing::Values(
        ReparentCase{"Identity", {}, {}, {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}}},
        ReparentCase{"TranslatedParent", {}, {{5, -2, 1}, {}, {1, 1, 1}}, {{1, 2, 3}, {}, {1, 1, 1}}},
        ReparentCase{
            "YawedParent", {}, {{0, 1, 0}, {0, 90, 0}, {1, 1, 1}}, {{0, 0, 4}, {0, 30, 0}, {1, 1, 1}}},
        ReparentCase{"ScaledParent", {}, {{1, 0, 0}, {}, {2, 2, 2}}, {{3, 4, 5}, {0, 45, 0}, {1, 1, 1}}},
        ReparentCase{"RotatedAndScaledParent",
                     {},
                     {{2, 3, -1}, {30, 45, 60}, {0.5f, 0.5f, 0.5f}},
                     {{-1, 2, 6}, {-20, 100, 15}, {1.5f, 1.5f, 1.5f}}},
        ReparentCase{
            "UnevenScaleWithoutRotation", {}, {{0, 0, 0}, {}, {1, 2, 4}}, {{2, 2, 2}, {}, {3, 3, 3}}},
        ReparentCase{"NestedRotatedAndScaled",
                     {{0, 10, 0}, {0, -60, 0}, {2, 2, 2}},
                     {{1, 0, 1}, {15, 0, 25}, {0.25f, 0.25f, 0.25f}},
                     {{4, -3, 2}, {5, 5, 5}, {1, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A loop is refused in every build; where checks are on, each attempt is reported too (core_check_test).
TEST(Transform, RefusesToMakeALoop) {
    // Must be in place before the SetParent calls, so that their reports can be read from Messages
    // afterwards.
    CheckCapture checks;
    Scene scene;
    Transform* a = scene.CreateGameObject("a")->transform();
    Transform* b = scene.CreateGameObject("b", a)->transform();
    // Since b is already below a, this would close a loop of two; the next call would close a loop
    // of one.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(checks.Messages().size(), kChecksOn ? 2u : 0u);
}

TEST(Transform, NewChildGoesLastAndSiblingIndexMovesIt) {
    Scene scene;
    Transform* root = scene.CreateGameObject("root")->transform();
    Transform* a = scene.CreateGameObject("a", root)->transform();
    Transform* b = scene.CreateGameObject("b", root)->transform();
    Transform* c = scene.CreateGameObject("c")->transform();
    // Joining later by SetParent puts c last, just as creation under a parent does for a and b.
    c->SetParent(root);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{a, b, c}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // Moving one child shifts the others and keeps their order among themselves.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, a, b}));
    a->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, b, a}));
    b->SetParent(nullptr);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, a}));
    EXPECT_EQ(a->root(), root);
    EXPECT_TRUE(a->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(a));
}

// The expected value is a bare name, which cannot tell the two objects called b apart; the test
// settles that case by pointer.
struct FindCase {
    const char* path;
    const char* expected;  // name of the object found, or null for none
};

class TransformFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(TransformFind, FollowsChildNames) {
    // root ─┬─ a ─── b ─── c
    //       └─ b (a second b, directly under root)
    Scene scene;
    Transform* root = scene.CreateGameObject("root")->transform();
    Transform* a = scene.CreateGameObject("a", root)->transform();
    Transform* ab = scene.CreateGameObject("b", a)->transform();
    scene.CreateGameObject("c", ab);
    scene.CreateGameObject("b", root);
    // The path begins with a child of root, not with root's own name, and each part looks one
    // level down. So "c" finds nothing, although there is a c under a/b.
    Transform* found = root->Find(GetParam().path);
    if (!GetParam().expected) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name(), GetParam().expected);
    if (std::string(GetParam().path) == "a/b") {
        EXPECT_EQ(found, ab) << "the b under a, not the one under root";
    }
}

INSTANTIATE_TEST_SUITE_P(Core, TransformFind,
                         ::testing::Values(FindCase{"a", "a"}, FindCase{"a/b", "b"}, FindCase{"a/b/c", "c"},
                                           FindCase{"b", "b"}, FindCase{"c", nullptr},
                                           FindCase{"a/c", nullptr}, FindCase{"a/b/c/d", nullptr},
                                           FindCase{"x", nullptr}, FindCase{"", "root"}));

TEST(Transform, RotateTurnsAboutLocalOrWorldAxes) {
    Scene scene;
    // Rolled by 90, an object's own y axis points to the world's -x; a yaw about it tips forward up.
    Transform* local = scene.CreateGameObject("local")->transform();
    local->SetLocalEulerAngles({0, 0, 90});
    local->Rotate({0, 90, 0});
    ExpectNear(local->forward(), {0, 1, 0});
    // The same yaw about the world's y turns forward to the right, as for an unrolled object.
    Transform* world = scene.CreateGameObject("world")->transform();
    world->SetLocalEulerAngles({0, 0, 90});
    // Passing true turns about the world's axes; without it the turn is about the object's own.
    world->Rotate({0, 90, 0}, true);
    ExpectNear(world->forward(), {1, 0, 0});
}

TEST(Transform, TranslateMovesAlongLocalOrWorldAxes) {
    Scene scene;
    Transform* t = scene.CreateGameObject("t")->transform();
    t->SetLocalEulerAngles({0, 90, 0});
    t->Translate({0, 0, 2});
    // Yawed by 90, the object's forward is the world's +x, so the local move of 2 goes to x. The
    // second move ignores the rotation and goes to z.
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, true);
    ExpectNear(t->position(), {2, 0, 2});
}

TEST(Transform, EulerAnglesReadBackAsSet) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("p")->transform();
    parent->SetLocalEulerAngles({0, 40, 0});
    Transform* t = scene.CreateGameObject("t", parent)->transform();
    t->SetLocalEulerAngles({10, 20, 30});
    ExpectNear(t->localEulerAngles(), {10, 20, 30}, 2e-3f);
    t->SetEulerAngles({0, 100, 0});
    ExpectNear(t->eulerAngles(), {0, 100, 0}, 2e-3f);
    // The parent is yawed by 40 about the same axis, so a world yaw of 100 leaves 100 - 40 = 60
    // for the local one.
    ExpectNear(t->localEulerAngles(), {0, 60, 0}, 2e-3f);
}

}  // namespace
}  // namespace engine
