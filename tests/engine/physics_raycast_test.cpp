// Raycasts: the nearest collider a ray enters, with point, normal and distance, filtered by layer mask.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace physics_test {
namespace {

// Along +z: a ball (layer 0) at z = 10, a box (layer 1) at z = 20. Around the origin: one ring segment
// (layer 2, "platform" of the tower) turned to face -z, 2..4 from the axis, 60 degrees, 1 thick.
struct Range {
    // Members are initialised in the order they are declared, so the scene has to come first and
    // the ring before the key that hangs under it.
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 10}, 1.0f);
    GameObject* box = AddBox(scene, "box", {0, 0, 20}, {2, 2, 2});
    GameObject* ring = scene.CreateGameObject("ring");
    GameObject* key = AddSector(scene, "key", ring->transform(), 180.0f);
    Range() {
        // The ball is left on layer 0. The key gets its own layer because the collider sits on it
        // and not on the ring.
        box->SetLayer(1);
        key->SetLayer(2);
    }
};

// Bit n of a mask lets layer n through, so 1 << 1 picks the box, 1 << 2 the key, and ~1 leaves out
// the ball.
constexpr int kAll = PhysicsWorld::kAllLayers;

TEST(PhysicsRaycast, NearestHitByLayer) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        const char* hit;  // none: no hit
        float distance;
        Vector3 normal;
    };
    // Cosine of 30 degrees, for the end face case. The key spans 30 degrees to either side of -z,
    // so at z = -3 its end lies at x = 3 tan 30 = 1.732. A ray from x = 3 travels 3 - 1.732 =
    // 1.268 to it, and the face's normal is (0.866, 0, 0.5).
    const float c30 = std::sqrt(3.0f) / 2;
    // Distances run to the surface: the ball at z = 10 with radius 1 is met after 9, the box after
    // 19. A ray that starts inside a collider passes out of it without a hit, so from the ball's
    // centre the box is next, 9 away. A ray that just touches the ball's side does count, and so
    // does a limit equal to the distance.
    const Case cases[] = {
        {"first along +z is the ball", {0, 0, 0}, {0, 0, 1}, INFINITY, kAll, "ball", 9, {0, 0, -1}},
        {"length of the direction does not matter",
         {0, 0, 0},
         {0, 0, 5},
         INFINITY,
         kAll,
         "ball",
         9,
         {0, 0, -1}},
        {"mask without the ball's layer", {0, 0, 0}, {0, 0, 1}, INFINITY, ~1, "box", 19, {0, 0, -1}},
        {"mask of the box only", {0, 0, 0}, {0, 0, 1}, INFINITY, 1 << 1, "box", 19, {0, 0, -1}},
        {"mask of the platform only, looking +z", {0, 0, 0}, {0, 0, 1}, INFINITY, 1 << 2, nullptr, 0, {}},
        {"empty mask", {0, 0, 0}, {0, 0, 1}, INFINITY, 0, nullptr, 0, {}},
        {"too short for the ball", {0, 0, 0}, {0, 0, 1}, 8.5f, kAll, nullptr, 0, {}},
        {"just long enough", {0, 0, 0}, {0, 0, 1}, 9.0f, kAll, "ball", 9, {0, 0, -1}},
        {"from inside the ball", {0, 0, 10}, {0, 0, 1}, INFINITY, kAll, "box", 9, {0, 0, -1}},
        {"grazing the ball's side", {1, 0, 0}, {0, 0, 1}, INFINITY, kAll, "ball", 10, {1, 0, 0}},
        {"the box from above", {0, 5, 20}, {0, -1, 0}, INFINITY, kAll, "box", 4, {0, 1, 0}},
        {"from the axis to the segment behind", {0, 0, 0}, {0, 0, -1}, 10, 1 << 2, "key", 2, {0, 0, 1}},
        {"onto the outer wall", {0, 0, -10}, {0, 0, 1}, INFINITY, kAll, "key", 6, {0, 0, -1}},
        {"onto the top face", {0, 5, -3}, {0, -1, 0}, INFINITY, kAll, "key", 4.5f, {0, 1, 0}},
        {"onto the bottom face", {0, -5, -3}, {0, 1, 0}, INFINITY, kAll, "key", 4.5f, {0, -1, 0}},
        {"onto an end face",
         {3, 0, -3},
         {-1, 0, 0},
         INFINITY,
         kAll,
         "key",
         3 - std::sqrt(3.0f),
         {c30, 0, 0.5f}},
        {"through the gap beside the segment", {0, 0, 0}, {1, 0, 0}, INFINITY, kAll, nullptr, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 1, 0}, INFINITY, kAll, nullptr, 0, {}},
        {"no direction", {0, 0, 0}, {0, 0, 0}, INFINITY, kAll, nullptr, 0, {}},
        {"negative length", {0, 0, 0}, {0, 0, 1}, -1, kAll, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range range;
        auto hit = range.scene.physics().Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            // The checks below read the hit, and normalising the zero direction of one such case
            // would give NaN.
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject()->name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4);
        // The expected point uses the unit direction, so the case with a direction of length 5
        // must still report its distance in world units.
        Vector3 along = c.origin + glm::normalize(c.direction) * c.distance;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hit->point[axis], along[axis], 1e-4) << "point axis " << axis;
            EXPECT_NEAR(hit->normal[axis], c.normal[axis], 1e-4) << "normal axis " << axis;
        }
    }
}

// The ray runs along +z, away from the key, so only the ball and the box can answer. Each change
// is followed at once by a raycast with no step between, so switching a collider on or off must
// take effect immediately.
TEST(PhysicsRaycast, OnlyRegisteredCollidersAreHit) {
    Range range;
    auto first = [&] {
        auto hit = range.scene.physics().Raycast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->collider->gameObject()->name() : std::string("none");
    };
    range.ball->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(first(), "box");
    range.box->SetActive(false);
    EXPECT_EQ(first(), "none");
    range.ball->GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_EQ(first(), "ball");
    range.ball->SetLayer(40);  // no such layer: in no mask, not even all layers
    EXPECT_EQ(first(), "none");
}

// Scaling by 2 moves the inner wall from 2 to 4 from the axis, and its normal points back at the
// axis, along +x. The last raycast checks that nothing is left where the segment stood before the
// turn. No step is run, so the query must use the current pose.
TEST(PhysicsRaycast, FollowsTheTowerTurnAndScale) {
    Range range;
    range.ring->transform()->SetLocalScale(Vector3(2));
    range.ring->transform()->SetLocalEulerAngles({0, 90, 0});  // the segment now faces -x
    auto hit = range.scene.physics().Raycast({0, 0, 0}, {-1, 0, 0}, INFINITY, 1 << 2);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_NEAR(hit->normal.x, 1, 1e-4);
    EXPECT_FALSE(range.scene.physics().Raycast({0, 0, 0}, {0, 0, -1}, INFINITY, 1 << 2).has_value());
}

// The ball stands in the way at 9, yet the box reports its own face at 19.
TEST(PhysicsRaycast, ColliderRaycastTestsOnlyItself) {
    Range range;
    auto* box = range.box->GetComponent<Collider>();
    auto hit = box->Raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 19, 1e-4);
}

// The sphere reaches from z = 9.5 to 20.5, which takes in the ball's far side at 11 and the box's
// near face at 19. The key, at least 17 from its centre, stays out even when the mask asks for it.
TEST(PhysicsRaycast, OverlapSphereFiltersByLayer) {
    Range range;
    auto names = [&](int mask) {
        std::string out;
        for (Collider* c : range.scene.physics().OverlapSphere({0, 0, 15}, 5.5f, mask)) {
            out += c->gameObject()->name() + " ";
        }
        return out;
    };
    // The text also fixes the order of the results: the ball, created first, comes before the box.
    EXPECT_EQ(names(kAll), "ball box ");
    EXPECT_EQ(names(1 << 1), "box ");
    EXPECT_EQ(names(1 << 2), "");
}

}  // namespace
}  // namespace physics_test
