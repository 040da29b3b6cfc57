// Trigger contacts: reported once when a pair starts to overlap, to both sides, all at the time of their
// fixed step, and safely when callbacks change the scene under the dispatch.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace physics_test {
namespace {

const Vector3 kFar(0, 50, 0);

TEST(PhysicsTrigger, EnterIsReportedOncePerOverlap) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", kFar, 0.5f);
    GameObject* box = AddBox(scene, "box", {0, 0, 0}, {2, 2, 2});
    struct Step {
        Vector3 ball;
        int entersSoFar;
    };
    const Step script[] = {
        {kFar, 0},          {{0, 1.4f, 0}, 1},  // enters
        {{0, 1.0f, 0}, 1},  {{0.5f, 0, 0}, 1},  // stays
        {kFar, 1},          {kFar, 1},          // leaves
        {{0, -1.4f, 0}, 2},                     // enters again
        {{0, 0, 0}, 2},     {{0, 1.6f, 0}, 2},  // 1.6 is 0.1 clear of the box: out
        {{0, 1.5f, 0}, 3},                      // touching counts
    };
    int step = 0;
    for (const Step& s : script) {
        ball->transform()->SetPosition(s.ball);
        Steps(scene);
        EXPECT_EQ(Log(ball).count(), s.entersSoFar) << "step " << step;
        EXPECT_EQ(Log(box).count(), s.entersSoFar) << "step " << step;
        ++step;
    }
}

TEST(PhysicsTrigger, BothSidesHearTheOtherCollider) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.5f);
    GameObject* key = AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
    auto* second = key->AddComponent<ContactLog>();  // every behaviour of the object hears it
    Steps(scene);
    ASSERT_EQ(Log(ball).count(), 1);
    EXPECT_EQ(Log(ball).entries[0].other, "key");
    ASSERT_EQ(Log(key).count(), 1);
    EXPECT_EQ(Log(key).entries[0].other, "ball");
    EXPECT_EQ(second->count(), 1);
}

TEST(PhysicsTrigger, DisabledBehavioursStillHearContacts) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.5f);
    AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
    Log(ball).SetEnabled(false);
    Steps(scene);
    EXPECT_EQ(Log(ball).count(), 1);
}

TEST(PhysicsTrigger, ContactsOfOneStepShareItsTime) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", kFar, 0.5f);
    GameObject* boxes[] = {AddBox(scene, "a", {0, 0.8f, 0}, {1, 1, 1}),
                           AddBox(scene, "b", {0, -0.8f, 0}, {1, 1, 1}),
                           AddBox(scene, "c", {0.8f, 0, 0}, {1, 1, 1})};
    Steps(scene, 7);
    // A long frame runs two fixed steps; the contact belongs to the first and reads its time, not the
    // frame's.
    ball->transform()->SetPosition({0, 0, 0});
    float frameStart = scene.time().time;
    scene.RunFrame(2 * scene.time().fixedDeltaTime);
    ASSERT_EQ(Log(ball).count(), 3);
    float t = Log(ball).entries[0].time;
    EXPECT_NEAR(t, frameStart + scene.time().fixedDeltaTime, 1e-5);
    EXPECT_LT(t, scene.time().time - 1e-3f);
    for (const auto& e : Log(ball).entries) {
        EXPECT_EQ(e.time, t) << e.other;
        EXPECT_TRUE(e.inFixedStep);
    }
    for (GameObject* b : boxes) {
        ASSERT_EQ(Log(b).count(), 1) << b->name();
        EXPECT_EQ(Log(b).entries[0].time, t) << b->name();
    }
}

TEST(PhysicsTrigger, OnlyPairsWithATriggerAndASphereCount) {
    struct Case {
        const char* name;
        bool sphereA;
        bool triggerA;
        bool sphereB;
        bool triggerB;
        bool reported;
    };
    const Case cases[] = {
        {"trigger ball, trigger box", true, true, false, true, true},
        {"trigger ball, solid box", true, true, false, false, true},
        {"solid ball, trigger box", true, false, false, true, true},
        {"solid ball, solid box", true, false, false, false, false},
        {"two trigger balls", true, true, true, true, true},
        {"two trigger boxes are not tested", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto add = [&](const char* name, bool sphere, bool trigger) {
            return sphere ? AddSphere(scene, name, {0, 0, 0}, 0.5f, trigger)
                          : AddBox(scene, name, {0, 0, 0}, {1, 1, 1}, trigger);
        };
        GameObject* a = add("a", c.sphereA, c.triggerA);
        GameObject* b = add("b", c.sphereB, c.triggerB);
        Steps(scene, 2);
        EXPECT_EQ(Log(a).count(), c.reported ? 1 : 0);
        EXPECT_EQ(Log(b).count(), c.reported ? 1 : 0);
        EXPECT_EQ(scene.physics().OverlappingPairs(), c.reported ? 1 : 0);
    }
}

// Three keys under the ball in one step; what a callback does to the scene decides who hears the rest.
struct Crowd {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", kFar, 0.5f);
    GameObject* a = AddBox(scene, "a", {-0.6f, 0, 0}, {1, 1, 1});
    GameObject* b = AddBox(scene, "b", {0, 0, 0}, {1, 1, 1});
    GameObject* c = AddBox(scene, "c", {0.6f, 0, 0}, {1, 1, 1});
    int cHeard = 0;  // counted outside c, which may be gone by the time the test looks
    Crowd() {
        Log(c).onEnter = [this](Collider&) { ++cHeard; };
    }
    void Drop() {
        ball->transform()->SetPosition({0, 0.9f, 0});
        Steps(scene);
    }
};

TEST(PhysicsTrigger, TheBallTurningItsColliderOffHearsNoMore) {
    Crowd w;
    Log(w.ball).onEnter = [&](Collider&) { w.ball->GetComponent<SphereCollider>()->SetEnabled(false); };
    w.Drop();
    EXPECT_EQ(Log(w.ball).count(), 1);
    // Once the ball's collider is out, no callback of that step mentions it, not even the other side of
    // the pair that turned it off.
    EXPECT_EQ(Log(w.a).count() + Log(w.b).count() + w.cHeard, 0);

    // Switched on again while still overlapping, it is a new collider: every key is entered again.
    Log(w.ball).onEnter = nullptr;
    w.ball->GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(w.scene);
    EXPECT_EQ(Log(w.ball).count(), 4);
    EXPECT_EQ(Log(w.a).count() + Log(w.b).count() + w.cHeard, 3);
}

TEST(PhysicsTrigger, ACallbackTakingAnotherColliderOutSkipsItsPair) {
    struct Case {
        const char* name;
        std::function<void(Crowd&)> act;  // run by "a" when the ball enters it
        int cHears;
    };
    const Case cases[] = {
        {"collider disabled", [](Crowd& w) { w.c->GetComponent<BoxCollider>()->SetEnabled(false); }, 0},
        {"object deactivated", [](Crowd& w) { w.c->SetActive(false); }, 0},
        {"object destroyed at once", [](Crowd& w) { w.scene.DestroyImmediate(w.c); }, 0},
        {"object moved away", [](Crowd& w) { w.c->transform()->SetPosition(kFar); }, 1},
        {"object destroyed at frame end", [](Crowd& w) { w.scene.Destroy(w.c); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crowd w;
        Log(w.a).onEnter = [&](Collider&) { c.act(w); };
        w.Drop();
        EXPECT_EQ(Log(w.a).count(), 1);
        EXPECT_EQ(Log(w.b).count(), 1);
        // The ball hears c only when c is still in the world when its turn comes (contacts found in one
        // step are all reported, even if a callback has moved the object since).
        int ballHearsC = 0;
        for (const auto& e : Log(w.ball).entries) ballHearsC += e.other == "c";
        EXPECT_EQ(ballHearsC, c.cHears);
        EXPECT_EQ(w.cHeard, c.cHears);
        Steps(w.scene, 2);  // nothing left over breaks the next steps
    }
}

TEST(PhysicsTrigger, NoBehaviourHearsOfAColliderDestroyedByAnEarlierOne) {
    // The first behaviour of the key frees an object of the pair on the spot; the key's second behaviour
    // must not be handed a freed collider, nor be looked for on a freed object.
    for (bool destroyTheKey : {false, true}) {
        SCOPED_TRACE(destroyTheKey ? "key destroys itself" : "key destroys the ball");
        Scene scene;
        GameObject* key = AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
        GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.5f);
        int firstHeard = 0, laterHeard = 0;
        key->AddComponent<ContactLog>()->onEnter = [&](Collider&) { ++laterHeard; };
        Log(key).onEnter = [&](Collider&) {
            ++firstHeard;
            scene.DestroyImmediate(destroyTheKey ? key : ball);
        };
        Steps(scene);
        EXPECT_EQ(firstHeard, 1);
        EXPECT_EQ(laterHeard, 0);
        EXPECT_EQ(scene.physics().ColliderCount(), 1);
    }
}

TEST(PhysicsTrigger, ReactivatedObjectsEnterAgain) {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.5f);
    GameObject* piece = scene.CreateGameObject("piece");
    GameObject* key = AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
    key->transform()->SetParent(piece->transform());
    Steps(scene, 3);
    EXPECT_EQ(Log(ball).count(), 1);
    piece->SetActive(false);
    EXPECT_EQ(scene.physics().ColliderCount(), 1);
    Steps(scene, 2);
    piece->SetActive(true);
    Steps(scene, 2);
    EXPECT_EQ(Log(ball).count(), 2);
    EXPECT_EQ(Log(key).count(), 2);
}

TEST(PhysicsTrigger, CopiesRegisterOnTheirOwn) {
    Scene scene;
    GameObject* key = AddBox(scene, "key", {0, 0, 0}, {1, 1, 1});
    GameObject* ball = AddSphere(scene, "ball", kFar, 0.5f);
    GameObject* copy = scene.Instantiate(*ball);
    copy->SetName("copy");
    EXPECT_EQ(scene.physics().ColliderCount(), 3);
    scene.Destroy(ball);
    Steps(scene);
    EXPECT_EQ(scene.physics().ColliderCount(), 2);
    copy->transform()->SetPosition({0, 0, 0});
    Steps(scene);
    ASSERT_EQ(Log(key).count(), 1);
    EXPECT_EQ(Log(key).entries[0].other, "copy");
}

TEST(PhysicsTrigger, TemplatesInAnAssetSceneNeverRegister) {
    Scene assets(1, Scene::Kind::Assets);
    AddSphere(assets, "ball", {0, 0, 0}, 0.5f);
    AddBox(assets, "key", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(assets.physics().ColliderCount(), 0);

    Scene scene;
    GameObject* key = scene.Instantiate(*assets.Find("key"));
    GameObject* ball = scene.Instantiate(*assets.Find("ball"));
    EXPECT_EQ(scene.physics().ColliderCount(), 2);
    Steps(scene);
    EXPECT_EQ(Log(key).count(), 1);
    EXPECT_EQ(Log(ball).count(), 1);
}

// The game's loop in small: a ball under gravity and drag falls onto a ring segment, bounces off it on the
// contact, and comes down onto it again.
TEST(PhysicsTrigger, AFallingBallBouncesOnARingSegment) {
    Scene scene;
    GameObject* ring = scene.CreateGameObject("ring");
    GameObject* key = AddSector(scene, "key", ring->transform(), 180.0f, {2, 4, 60, 1});
    GameObject* ball = AddSphere(scene, "ball", {0, 3, -3}, 0.3f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->drag = 0.5f;
    std::vector<float> bounceHeights;
    Log(ball).onEnter = [&](Collider&) {
        bounceHeights.push_back(ball->transform()->position().y);
        body->velocity = {0, 8, 0};
    };
    Steps(scene, 200);
    ASSERT_GE(bounceHeights.size(), 2u);
    for (float y : bounceHeights) {
        EXPECT_LE(y, 0.5f + 0.3f);  // touching the top face (thickness 1)
        EXPECT_GT(y, 0.5f);         // and not deep inside: it was caught on the step it arrived
    }
    EXPECT_EQ(Log(key).count(), static_cast<int>(bounceHeights.size()));
}

}  // namespace
}  // namespace physics_test
