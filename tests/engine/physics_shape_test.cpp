// Shapes against spheres, and their world bounds: ring segments in every placement a tower gives them,
// turned boxes and scaled spheres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics_scene.h"

namespace physics_test {
namespace {

// A point `radius` from the axis at `degrees` about y from +z towards +x, at height y.
Vector3 At(float radius, float degrees, float y = 0.0f) {
    // Sine goes to x and cosine to z, so 0 degrees is +z and 90 is +x. Angles need no wrapping:
    // At(3, 190) is the same place as At(3, -170), up to rounding.
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// Asks the physics world directly, with no step run first, so the query has to see transforms set
// just before the call. Compares object pointers: the result is true if any collider found belongs
// to `target`, and false when nothing is found.
bool Touches(Scene& scene, const Vector3& center, float radius, const GameObject* target) {
    auto found = scene.physics().OverlapSphere(center, radius);
    return std::any_of(found.begin(), found.end(), [&](Collider* c) { return c->gameObject() == target; });
}

// The rows fill these fields by position, so a change of order here must be made in the table too.
// A `{}` for `size` takes the SectorSize defaults.
struct SectorCase {
    const char* name;
    Vector3 towerEuler;  // the parent's turn
    Vector3 towerScale;  // the parent's scale
    float segmentYaw;    // the segment's own turn about y
    SectorSize size;     // default: 2..4 from the axis, 60 degrees, 1 thick
    Vector3 ball;        // sphere of radius 0.25
    bool touches;
};

// The default segment spans -30 to +30 degrees, radii 2 to 4 and heights -0.5 to 0.5, and the ball
// touches while its centre is at most 0.25 from that solid. At height 0.7 the gap to the top face
// is 0.2, a touch; at 0.8 it is 0.3, a miss.
TEST(PhysicsShape, RingSegmentAgainstASphere) {
    const Vector3 one(1), none(0);
    // `wide` reaches 150 degrees to each side and leaves a gap of 60 centred on -z. A ball at 180
    // degrees is 3 sin 30° = 1.5 from the nearer end face, far more than its radius, while one at
    // 140 is inside the span.
    const SectorSize full{2, 4, 360, 1}, wide{2, 4, 300, 1};
    const SectorCase cases[] = {
        {"middle of the span", none, one, 0, {}, At(3, 0), true},
        {"inside near the end", none, one, 0, {}, At(3, 29), true},
        {"inside near the other end", none, one, 0, {}, At(3, -29), true},
        {"past the end, reaching the end face", none, one, 0, {}, At(3, 33), true},  // 3 sin 3° = 0.16
        {"past the end, clear of it", none, one, 0, {}, At(3, 40), false},           // 3 sin 10° = 0.52
        {"beyond the corner", none, one, 0, {}, At(4.3f, 31), false},
        {"opposite side", none, one, 0, {}, At(3, 180), false},
        {"resting on the top face", none, one, 0, {}, At(3, 0, 0.7f), true},
        {"above the top face", none, one, 0, {}, At(3, 0, 0.8f), false},
        {"under the bottom face", none, one, 0, {}, At(3, 0, -0.7f), true},
        {"below the bottom face", none, one, 0, {}, At(3, 0, -0.8f), false},
        {"in the hole, reaching the inner wall", none, one, 0, {}, At(1.8f, 0), true},
        {"in the hole, clear of the wall", none, one, 0, {}, At(1.5f, 0), false},
        {"on the axis", none, one, 0, {}, {0, 0, 0}, false},
        {"outside the outer wall", none, one, 0, {}, At(4.5f, 0), false},
        {"turned half round: behind", none, one, 180, {}, At(3, 180), true},
        {"turned half round: across the seam +", none, one, 180, {}, At(3, 175), true},
        {"turned half round: across the seam -", none, one, 180, {}, At(3, -175), true},
        {"turned half round: not in front", none, one, 180, {}, At(3, 0), false},
        {"turned to -150: covers -180..-120", none, one, -150, {}, At(3, 190), true},
        {"turned to -150: not at 150", none, one, -150, {}, At(3, 150), false},
        {"span over 180: in the gap", none, one, 0, wide, At(3, 180), false},
        {"span over 180: at 140", none, one, 0, wide, At(3, 140), true},
        {"span over 180: at -140", none, one, 0, wide, At(3, -140), true},
        {"whole ring: behind", none, one, 0, full, At(3, 180), true},
        {"whole ring: in the hole", none, one, 0, full, {0, 0, 0}, false},
        {"tower turned 90: segment now at +x", {0, 90, 0}, one, 0, {}, At(3, 90), true},
        {"tower turned 90: nothing at +z", {0, 90, 0}, one, 0, {}, At(3, 0), false},
        {"tower and segment turns add", {0, 100, 0}, one, 80, {}, At(3, 180), true},
        {"tower scaled 2: radii 4..8", none, Vector3(2), 0, {}, At(6, 0), true},
        {"tower scaled 2: old middle is the hole", none, Vector3(2), 0, {}, At(3, 0), false},
        {"tower scaled 2: 2 thick", none, Vector3(2), 0, {}, At(6, 0, 1.2f), true},
        {"tower scaled 2: span is still 60", none, Vector3(2), 0, {}, At(6, 40), false},
        {"scaled 0.5, turned -90: radii 1..2 at -x", {0, -90, 0}, Vector3(0.5f), 0, {}, At(1.5f, -90), true},
        {"scaled 0.5, turned -90: old place is empty", {0, -90, 0}, Vector3(0.5f), 0, {}, At(3, -90), false},
        {"tower tipped over: +z points down", {90, 0, 0}, one, 0, {}, {0, -3, 0}, true},
        {"tower tipped over: not at +z", {90, 0, 0}, one, 0, {}, At(3, 0), false},
        {"mirrored along z", none, {1, 1, -1}, 0, {}, At(3, 180), true},
        {"inner radius over the outer: empty", none, one, 0, {4, 2, 60, 1}, At(3, 0), false},
        {"no span: empty", none, one, 0, {2, 4, 0, 1}, At(3, 0), false},
        {"no thickness: a sheet still touches", none, one, 0, {2, 4, 60, 0}, At(3, 0, 0.2f), true},
    };
    // A new scene for each row keeps colliders of earlier rows out of the query, and the trace
    // names the row when a check fails.
    for (const SectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* tower = scene.CreateGameObject("tower");
        // The turn and scale go on the tower, two levels above the collider, so the shape has to
        // take them from its whole chain of parents. With the tower at 100 and the segment at 80,
        // the turns add up to 180 and the segment lies at -z.
        tower->transform()->SetLocalEulerAngles(c.towerEuler);
        tower->transform()->SetLocalScale(c.towerScale);
        GameObject* ring = scene.CreateGameObject("ring", tower->transform());
        GameObject* key = AddSector(scene, "key", ring->transform(), c.segmentYaw, c.size);
        EXPECT_EQ(Touches(scene, c.ball, 0.25f, key), c.touches);
    }
}

// Gaps are measured to the nearest point of the shape. At the box corner the ball is 0.2 away on
// each axis, less than its radius of 0.3, yet the true distance is 0.2 x sqrt(3) = 0.35, so
// testing the axes one by one would wrongly report a touch. A sphere scaled {1, 3, 1} has radius
// 1.5 along x as well: 1.5 + 0.4 reaches past 1.8.
TEST(PhysicsShape, BoxesAndSpheresAgainstASphere) {
    struct Case {
        const char* name;
        bool box;
        Vector3 euler;
        Vector3 scale;
        Vector3 ball;
        float radius;
        bool touches;
    };
    // A box of size 2 or a sphere of radius 0.5, at the origin.
    const Case cases[] = {
        {"box: face", true, {}, Vector3(1), {1.2f, 0, 0}, 0.25f, true},
        {"box: clear of the face", true, {}, Vector3(1), {1.3f, 0, 0}, 0.25f, false},
        {"box: clear of the corner", true, {}, Vector3(1), {1.2f, 1.2f, 1.2f}, 0.3f, false},
        {"box turned 45: its edge reaches 1.41", true, {0, 45, 0}, Vector3(1), {1.5f, 0, 0}, 0.1f, true},
        {"box turned 45: beyond the edge", true, {0, 45, 0}, Vector3(1), {1.6f, 0, 0}, 0.1f, false},
        {"box stretched along x", true, {}, {3, 1, 1}, {3.2f, 0, 0}, 0.25f, true},
        {"box stretched along x, not along y", true, {}, {3, 1, 1}, {0, 1.3f, 0}, 0.25f, false},
        {"sphere: overlapping", false, {}, Vector3(1), {0, 0.85f, 0}, 0.4f, true},
        {"sphere: apart", false, {}, Vector3(1), {0, 1.0f, 0}, 0.4f, false},
        {"sphere grows with its largest scale", false, {}, {1, 3, 1}, {1.8f, 0, 0}, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* o =
            c.box ? AddBox(scene, "shape", {0, 0, 0}, {2, 2, 2}) : AddSphere(scene, "shape", {0, 0, 0}, 0.5f);
        // The object has no parent, so these local values are also its world turn and scale. They
        // are set after the collider was added, and the query must use the new ones.
        o->transform()->SetLocalEulerAngles(c.euler);
        o->transform()->SetLocalScale(c.scale);
        EXPECT_EQ(Touches(scene, c.ball, c.radius, o), c.touches);
    }
}

// The centres coincide, so the distance is 0. A test on squared radii alone would report a touch,
// since (0.5 - 1)² = 0.25 is not below 0; the sign has to be checked as well.
TEST(PhysicsShape, ANegativeRadiusTouchesNothing) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, -1.0f);
    GameObject* key = AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
    EXPECT_FALSE(Touches(scene, {0, 0, 0}, 0.5f, ball));
    EXPECT_FALSE(Touches(scene, {0, 0, 0}, -0.5f, key));
    // The same rule for pairs found in a step: both are triggers at one place, and with a positive
    // radius the key would log a contact.
    Steps(scene);
    EXPECT_EQ(Log(key).count(), 0);
}

TEST(PhysicsShape, WorldBounds) {
    struct Case {
        const char* name;
        // Builds the shape in the given scene and returns its collider, which belongs to that
        // scene and must not be used after it is gone.
        std::function<Collider*(Scene&)> make;
        Vector3 min;
        Vector3 max;
    };
    // Sine and cosine of 45 degrees, about 0.707.
    const float s45 = std::sqrt(0.5f);
    const Case cases[] = {
        {"sphere scaled 2",
         [](Scene& s) {
             GameObject* o = AddSphere(s, "o", {1, 2, 3}, 0.5f);
             o->transform()->SetLocalScale(Vector3(2));
             return o->GetComponent<Collider>();
         },
         {0, 1, 2},
         {2, 3, 4}},
        {"box turned 90 about y",
         [](Scene& s) {
             GameObject* o = AddBox(s, "o", {0, 0, 0}, {2, 4, 6});
             // A quarter turn swaps the x and z extents: half sizes 1, 2, 3 become 3, 2, 1.
             o->transform()->SetLocalEulerAngles({0, 90, 0});
             return o->GetComponent<Collider>();
         },
         {-3, -2, -1},
         {3, 2, 1}},
        {"box off centre",
         [](Scene& s) {
             GameObject* o = AddBox(s, "o", {1, 0, 0}, {2, 2, 2});
             // The collider's centre is an offset from the object, so the box sits around (1, 1,
             // 0).
             o->GetComponent<BoxCollider>()->center = {0, 1, 0};
             return o->GetComponent<Collider>();
         },
         {0, 0, -1},
         {2, 2, 1}},
        {"sector of 90: outer arc crosses +z",
         [](Scene& s) {
             // The ends lie at -45 and +45 degrees. The lowest z is at the inner corners, 1 x
             // 0.707, but the highest is 2, in the middle of the outer arc; bounds taken from the
             // corners alone would stop at 1.41.
             return AddSector(s, "o", nullptr, 0, {1, 2, 90, 0.5f})->GetComponent<Collider>();
         },
         {-2 * s45, -0.25f, s45},
         {2 * s45, 0.25f, 2}},
        {"sector of 180 turned to +x",
         [](Scene& s) {
             // Covers 0 to 180 degrees. Both end faces lie in the plane x = 0, which gives the
             // lowest x, and their outer corners give z = -2 and 2.
             return AddSector(s, "o", nullptr, 90, {1, 2, 180, 0.5f})->GetComponent<Collider>();
         },
         {0, -0.25f, -2},
         {2, 0.25f, 2}},
        {"whole ring, raised",
         [](Scene& s) {
             GameObject* o = AddSector(s, "o", nullptr, 0, {1, 2, 360, 0.5f});
             o->transform()->SetPosition({0, 10, 0});
             return o->GetComponent<Collider>();
         },
         {-2, 9.75f, -2},
         {2, 10.25f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Bounds b = c.make(scene)->bounds();
        // The tolerance is for rounding in the turns, as the cosine of 90 degrees does not come
        // out as exactly 0 in floats.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4) << "axis " << axis;
            EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4) << "axis " << axis;
        }
    }
}

}  // namespace
}  // namespace physics_test
