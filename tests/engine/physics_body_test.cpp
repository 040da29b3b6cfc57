// Rigid bodies: gravity, drag, angular velocity, forces, and bodies that must not move.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics_scene.h"

namespace physics_test {
namespace {

// Drives single bodies through a physics scene and checks how a step changes their velocity,
// position and rotation. Each test puts a Rigidbody on an object, sets its fields, advances the
// world by hand and reads the body and its transform back. The first test compares many settings
// with a closed formula, and the rest pin down one rule at a time. Steps last 0.02 s, so 50 of
// them make one second.
constexpr float kDt = 0.02f;

// Velocity and travelled distance after n steps of the documented rule, in closed form: with
// a = 1 / (1 + k dt) each step does v <- a (v + g dt), whose fixed point is g / k, so
// v_n = g/k + a^n (v0 - g/k); without drag v_n = v0 + n g dt.
struct Motion {
    double velocity;
    // Signed displacement from the start, so a body that falls back past its start counts as
    // negative.
    double distance;
};
// Solves one axis. Position moves by the velocity already updated in the same step, so the
// distance without drag sums 1 + 2 + ... + n = n(n+1)/2: from rest, 50 steps at -9.81 give 9.81 *
// 0.0004 * 1275 = 5.003 downwards, not the 4.905 of continuous motion. Zero drag needs its own
// branch because g / k would divide by zero.
Motion Expected(double g, double k, double v0, int n) {
    double dt = kDt;
    if (k == 0.0) return {v0 + n * g * dt, n * dt * v0 + g * dt * dt * n * (n + 1) / 2.0};
    double a = 1.0 / (1.0 + k * dt);
    double terminal = g / k;
    double an = std::pow(a, n);
    // The distance adds up the n velocities; their decaying part is the geometric sum a + a^2 +
    // ... + a^n = a(1 - a^n) / (1 - a).
    return {terminal + an * (v0 - terminal),
            dt * (n * terminal + (v0 - terminal) * a * (1.0 - an) / (1.0 - a))};
}

struct FallCase {
    const char* name;
    Vector3 gravity;
    bool useGravity;
    float drag;
    Vector3 v0;
    int steps;
    Vector3 gravityUsed;  // what the body should feel
    // Differs from drag only in the negative case, where the body must behave as if drag were
    // zero.
    float dragUsed;
};

TEST(PhysicsBody, GravityAndDragFollowTheStepRule) {
    const Vector3 g(0, -9.81f, 0);
    const FallCase cases[] = {
        {"free fall for a second", g, true, 0.0f, {0, 0, 0}, 50, g, 0.0f},
        {"thrown up, falling back", g, true, 0.0f, {0, 60, 0}, 100, g, 0.0f},
        {"drag alone slows a glide", g, false, 1.0f, {0, 10, 0}, 50, {0, 0, 0}, 1.0f},
        {"gravity off keeps the speed", g, false, 0.0f, {3, 0, 0}, 20, {0, 0, 0}, 0.0f},
        {"the ball's drag at the top", g, true, 1.5f, {0, 60, 0}, 80, g, 1.5f},
        {"the ball's drag at the bottom", g, true, 0.5f, {0, 0, 0}, 80, g, 0.5f},
        {"a gravity set by the game", {0, -30, 0}, true, 0.2f, {0, 5, 0}, 40, {0, -30, 0}, 0.2f},
        {"sideways gravity", {4, 0, -2}, true, 0.0f, {0, 0, 0}, 25, {4, 0, -2}, 0.0f},
        {"negative drag is no drag", g, true, -3.0f, {0, 0, 0}, 50, g, 0.0f},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.physics().SetGravity(c.gravity);
        GameObject* o = scene.CreateGameObject("body");
        o->transform()->SetPosition({1, 2, 3});
        auto* body = o->AddComponent<Rigidbody>();
        body->useGravity = c.useGravity;
        body->drag = c.drag;
        body->velocity = c.v0;
        for (int i = 0; i < c.steps; ++i) scene.physics().Step(kDt);
        // Drag is linear in velocity, so the axes do not influence each other and the one-axis
        // formula serves for all three.
        for (int axis = 0; axis < 3; ++axis) {
            Motion m = Expected(c.gravityUsed[axis], c.dragUsed, c.v0[axis], c.steps);
            EXPECT_NEAR(body->velocity[axis], m.velocity, 1e-3) << "axis " << axis;
            EXPECT_NEAR(o->transform()->position()[axis] - Vector3(1, 2, 3)[axis], m.distance, 2e-3)
                << "axis " << axis;
        }
    }
}

// Relies on a new body having gravity on and the world pulling at -9.81 by default. Each step
// shrinks the gap to the final speed by 1 / 1.03, so after 1000 steps nothing measurable is left
// of it and the speed is -6.54.
TEST(PhysicsBody, DragSettlesAtGravityOverDrag) {
    Scene scene;
    auto* body = scene.CreateGameObject("ball")->AddComponent<Rigidbody>();
    body->drag = 1.5f;
    for (int i = 0; i < 1000; ++i) scene.physics().Step(kDt);
    EXPECT_NEAR(body->velocity.y, -9.81f / 1.5f, 1e-4);
}

// Here k dt is 20000, so one step leaves 10 / 20001, about 0.0005. A rule that multiplied by (1 -
// k dt) instead would throw the body backwards at almost 200000.
TEST(PhysicsBody, HugeDragStopsWithoutReversing) {
    Scene scene;
    auto* body = scene.CreateGameObject("ball")->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->drag = 1e6f;
    body->velocity = {0, 10, 0};
    scene.physics().Step(kDt);
    EXPECT_GE(body->velocity.y, 0.0f);
    EXPECT_LT(body->velocity.y, 1e-3f);
}

TEST(PhysicsBody, KinematicBodiesAreMovedByCodeOnly) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("segment");
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->velocity = {40, 20, 20};
    body->angularVelocity = {1, 1, 1};
    // If this force were stored until release, it would show up in the y position checked at the
    // end.
    body->AddForce({0, 100, 0});
    Steps(scene, 10);
    EXPECT_EQ(o->transform()->position(), Vector3(0));
    EXPECT_EQ(o->transform()->rotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(body->velocity, Vector3(40, 20, 20)) << "a kinematic body keeps the velocity it was given";

    o->transform()->SetPosition({0, 5, 0});
    Steps(scene, 3);
    EXPECT_EQ(o->transform()->position(), Vector3(0, 5, 0));

    // Released, it flies off with that velocity; the force given while kinematic was dropped.
    body->isKinematic = false;
    // Without gravity the first free step moves the body by its kept velocity alone: 0.8 along x,
    // and from 5 to 5.4 along y.
    body->useGravity = false;
    scene.physics().Step(kDt);
    EXPECT_NEAR(o->transform()->position().x, 40 * kDt, 1e-5);
    EXPECT_NEAR(o->transform()->position().y, 5 + 20 * kDt, 1e-5);
}

TEST(PhysicsBody, BodiesOfInactiveObjectsOrDisabledBodiesStay) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("piece");
    GameObject* child = scene.CreateGameObject("part", root->transform());
    auto* body = child->AddComponent<Rigidbody>();
    EXPECT_EQ(scene.physics().BodyCount(), 1);

    // Switching off the parent must take the child's body out of the world, which the count of 0
    // confirms.
    root->SetActive(false);
    Steps(scene, 5);
    EXPECT_EQ(child->transform()->position(), Vector3(0));
    EXPECT_EQ(scene.physics().BodyCount(), 0);

    root->SetActive(true);
    // The root is active again, so only the body's own switch holds it in place now.
    body->SetEnabled(false);
    Steps(scene, 5);
    EXPECT_EQ(child->transform()->position(), Vector3(0));

    body->SetEnabled(true);
    // One step of gravity is enough to tell: it lowers the part by about 0.004.
    Steps(scene, 1);
    EXPECT_LT(child->transform()->position().y, 0.0f);
}

// Fifty steps make one second and so half a turn, which takes forward from +z to -z. Read as
// degrees, the same value would turn the part by barely 3 degrees.
TEST(PhysicsBody, TurnsAboutItsAngularVelocityInRadians) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("part");
    auto* body = o->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->angularVelocity = {0, std::numbers::pi_v<float>, 0};  // half a turn per second
    for (int i = 0; i < 50; ++i) scene.physics().Step(kDt);
    Vector3 f = o->transform()->forward();
    EXPECT_NEAR(f.x, 0, 1e-4);
    EXPECT_NEAR(f.z, -1, 1e-4);
}

// In 0.2 s the part must move 1 along world z. Were the velocity taken in the parent's space, the
// yaw and the scale of 2 would carry it along x to 4 instead.
TEST(PhysicsBody, VelocityIsInWorldSpaceUnderATurnedScaledParent) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("tower");
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* part = scene.CreateGameObject("part", parent->transform());
    part->transform()->SetLocalPosition({0, 0, 1});  // world (2, 0, 0)
    auto* body = part->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {0, 0, 5};
    for (int i = 0; i < 10; ++i) scene.physics().Step(kDt);
    Vector3 p = part->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.z, 1, 1e-4);
}

// Force and Acceleration wait for the next step and are scaled by its length, giving 0.1 and 0.2;
// Impulse and VelocityChange alter the velocity inside AddForce. Mass divides only Force and
// Impulse.
TEST(PhysicsBody, ForceModes) {
    struct Case {
        const char* name;
        ForceMode mode;
        float before;  // velocity.x right after AddForce
        float after;   // after one step
    };
    // A push of 10 on a body of mass 2, for one step of 0.02 s.
    const Case cases[] = {
        {"force", ForceMode::Force, 0.0f, 10.0f / 2 * kDt},
        {"acceleration", ForceMode::Acceleration, 0.0f, 10.0f * kDt},
        {"impulse", ForceMode::Impulse, 5.0f, 5.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto* body = scene.CreateGameObject("body")->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->mass = 2.0f;
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_FLOAT_EQ(body->velocity.x, c.before);
        scene.physics().Step(kDt);
        EXPECT_FLOAT_EQ(body->velocity.x, c.after);
        scene.physics().Step(kDt);
        EXPECT_FLOAT_EQ(body->velocity.x, c.after) << "a force acts for one step only";
    }
}

// Dividing the impulse by a mass of zero would make the velocity infinite. The test asks only for
// a finite push in the right direction, not for a particular speed.
TEST(PhysicsBody, AMasslessBodyStaysFinite) {
    Scene scene;
    auto* body = scene.CreateGameObject("body")->AddComponent<Rigidbody>();
    body->mass = 0.0f;
    body->AddForce({1, 0, 0}, ForceMode::Impulse);
    scene.physics().Step(kDt);
    EXPECT_TRUE(std::isfinite(body->velocity.x));
    EXPECT_GT(body->velocity.x, 0.0f);
}

}  // namespace
}  // namespace physics_test
