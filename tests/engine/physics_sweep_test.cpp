// Swept contacts: a sphere on a moving body is tested along the way it moved in a step, so a fast one
// cannot pass a thin segment between two steps; a step that crosses nothing goes as without the sweep.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace physics_test {
namespace {

// A ring segment as thick as the game's keys (1.2, top at +0.6) under a falling ball of the game's size.
struct Drop {
    Scene scene;
    GameObject* ring = scene.CreateGameObject("ring");
    GameObject* key = AddSector(scene, "key", ring->transform(), 180.0f, {4, 13, 60, 1.2f});
    GameObject* ball = AddSphere(scene, "ball", {0, 0, -9.4f}, 1.2f);
    Rigidbody* body = ball->AddComponent<Rigidbody>();

    // The ball starts `above` the key's top face (its lowest point that far up) falling at `speed`.
    Drop(float speed, float above, bool sweep) {
        body->useGravity = false;
        body->sweepContacts = sweep;
        key->SetLayer(8);
        body->sweepLayers = 1 << 8;
        body->velocity = {0, -speed, 0};
        ball->transform()->SetPosition({0, 0.6f + 1.2f + above, -9.4f});
    }
    float lowest() const { return ball->transform()->position().y - 1.2f; }
};

TEST(PhysicsSweep, AFastBallTouchesTheSegmentItWouldHavePassed) {
    const float step = 0.02f;
    struct Case {
        const char* name;
        float speed;  // units per second; the overlap window of the key is 1.2 + 2 x 1.2 = 3.6 tall
        bool sweep;
        bool touches;
    };
    const Case cases[] = {
        {"slow, swept", 100.0f, true, true},  // 2 per step: the end of a step lands in the key
        {"slow, not swept", 100.0f, false, true},
        {"fast, swept", 300.0f, true, true},        // 6 per step: it crosses the key within one step
        {"fast, not swept", 300.0f, false, false},  // and is missed without the sweep
        {"very fast, swept", 5000.0f, true, true},  // 100 per step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started just above the key, so that the first step's end lies below it at the fast speeds.
        Drop d(c.speed, 0.5f, c.sweep);
        float atContact = INFINITY;
        Log(d.ball).onEnter = [&](Collider&) { atContact = d.lowest(); };
        Steps(d.scene, 3);
        EXPECT_EQ(Log(d.ball).count(), c.touches ? 1 : 0);
        EXPECT_EQ(Log(d.key).count(), c.touches ? 1 : 0);
        if (!c.touches) continue;
        // Heard while the ball overlaps the key (its lowest point at most a diameter below the bottom face);
        // a way that crossed the key is stopped where it first touched the top face.
        EXPECT_LE(atContact, 0.6f + 0.01f);
        EXPECT_GE(atContact, -0.6f - 2.0f * 1.2f);
        if (c.speed * step > 3.6f) {
            EXPECT_NEAR(atContact, 0.6f, 0.01f);
        }
        // The velocity is the body's own: the sweep stops the ball, it does not bounce it.
        EXPECT_FLOAT_EQ(d.body->velocity.y, -c.speed);
    }
}

TEST(PhysicsSweep, TheBallStoppedOnTheKeyHearsItOnceAndGoesOn) {
    Drop d(300.0f, 0.5f, true);
    Steps(d.scene);
    ASSERT_EQ(Log(d.ball).count(), 1);
    EXPECT_NEAR(d.lowest(), 0.6f, 0.01f);  // put back where it touched
    Steps(d.scene, 5);  // nothing bounces it: it moves on through and away, and is not told again
    EXPECT_EQ(Log(d.ball).count(), 1);
    EXPECT_LT(d.lowest(), -20.0f);
}

TEST(PhysicsSweep, ItStopsAtTheFirstOfTwoKeysOnItsWay) {
    // A second key 3 units below the first: one step of 6 crosses the first and ends inside the second.
    Drop d(300.0f, 0.5f, true);
    GameObject* lower = AddSector(d.scene, "lower", d.ring->transform(), 180.0f, {4, 13, 60, 1.2f});
    lower->transform()->SetLocalPosition({0, -3.0f, 0});
    Steps(d.scene);
    ASSERT_EQ(Log(d.ball).count(), 1);
    EXPECT_EQ(Log(d.ball).entries[0].other, "key");
    EXPECT_EQ(Log(lower).count(), 0);
    EXPECT_NEAR(d.lowest(), 0.6f, 0.01f);
}

TEST(PhysicsSweep, OnlyTheBodysOwnMotionIsSwept) {
    // Moved across the key by code (a teleport), the ball is not taken along the way: nothing is heard.
    Drop d(0.0f, 5.0f, true);
    d.ball->transform()->SetPosition({0, -10.0f, -9.4f});
    Steps(d.scene);
    EXPECT_EQ(Log(d.ball).count(), 0);
    // A kinematic body does not move by itself, so it has no way to sweep either.
    Drop k(300.0f, 0.5f, true);
    k.body->isKinematic = true;
    k.ball->transform()->SetPosition({0, -10.0f, -9.4f});
    Steps(k.scene);
    EXPECT_EQ(Log(k.ball).count(), 0);
}

TEST(PhysicsSweep, CollidersOffTheSweptLayersAreMetWhereTheStepEnds) {
    // A marker on another layer 6 above the key is flown through by the first step of 6; the second step
    // crosses the key and is stopped on it.
    Drop d(300.0f, 6.7f, true);
    GameObject* marker = AddSector(d.scene, "marker", d.ring->transform(), 180.0f, {4, 13, 60, 1.2f});
    marker->transform()->SetLocalPosition({0, 6.0f, 0});
    Steps(d.scene, 2);
    ASSERT_EQ(Log(d.ball).count(), 1);
    EXPECT_EQ(Log(d.ball).entries[0].other, "key");
    EXPECT_EQ(Log(marker).count(), 0);
    EXPECT_NEAR(d.lowest(), 0.6f, 0.01f);
}

TEST(PhysicsSweep, AWayBesideTheKeyTouchesNothing) {
    // Falling fast through the gap next to the key (the key spans 60 degrees around -z; the ball falls at
    // +x).
    Drop d(300.0f, 0.5f, true);
    d.ball->transform()->SetPosition({9.4f, 0.6f + 1.2f + 0.5f, 0});
    Steps(d.scene, 3);
    EXPECT_EQ(Log(d.ball).count(), 0);
    EXPECT_LT(d.lowest(), -10.0f);
}

}  // namespace
}  // namespace physics_test
