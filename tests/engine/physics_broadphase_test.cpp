// The broad phase leaves out colliders far from the ball without reading their poses, and keeps where each
// sits under its root from step to step. Whatever moves them there (the root turning or growing, a parent
// moving, a new parent, a new root, bigger sizes), the contacts must be those of testing every pair.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace physics_test {
namespace {

// A ball at the origin and a tower with a ring of one sector (radii 2 to 4, 60 degrees, as thick as the
// ball) placed so that the sector misses the ball; each case then changes one thing so that it reaches it.
struct FarRing {
    Scene scene;
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.5f);
    GameObject* tower = scene.CreateGameObject("tower");
    GameObject* ring = scene.CreateGameObject("ring", tower->transform());
    GameObject* sector = nullptr;

    // Yaw 90 points the sector to +x of the tower's axis, -90 to -x.
    FarRing(Vector3 towerAt, float sectorYaw) {
        tower->transform()->SetPosition(towerAt);
        sector = AddSector(scene, "sector", ring->transform(), sectorYaw);
    }
};

struct Change {
    const char* what;
    Vector3 towerAt;
    float sectorYaw;
    std::function<void(FarRing&)> apply;
};

TEST(PhysicsBroadPhase, AContactStartsInTheStepAnythingBringsTheColliderToTheBall) {
    // Tower at x = 3 with the sector pointing away (+x): the ball is 3 from the axis, between the radii.
    // Tower at x = 10 with the sector pointing at the ball: it ends 6 short of it.
    const Vector3 near{3, 0, 0}, far{10, 0, 0};
    const std::vector<Change> changes = {
        {"the tower turns", near, 90.0f,
         [](FarRing& f) {
             f.tower->transform()->SetLocalEulerAngles({0, 180, 0});
         }},
        {"the ring turns", near, 90.0f,
         [](FarRing& f) {
             f.ring->transform()->SetLocalEulerAngles({0, 180, 0});
         }},
        {"the sector gets a parent on the other side of the ball", near, 90.0f,
         [](FarRing& f) {
             GameObject* other = f.scene.CreateGameObject("other");
             other->transform()->SetPosition({-3, 0, 0});
             f.sector->transform()->SetParent(other->transform(), false);
         }},
        {"the tower gets a parent that moves it", near, 90.0f,
         [](FarRing& f) {
             GameObject* holder = f.scene.CreateGameObject("holder");
             holder->transform()->SetPosition({-6, 0, 0});
             f.tower->transform()->SetParent(holder->transform(), false);
         }},
        {"the ring moves to the ball", far, -90.0f,
         [](FarRing& f) {
             f.ring->transform()->SetLocalPosition({-7, 0, 0});
         }},
        {"the sector grows", far, -90.0f,
         [](FarRing& f) { f.sector->GetComponent<RingSectorCollider>()->outerRadius = 12.0f; }},
        {"the tower grows", far, -90.0f,
         [](FarRing& f) {
             f.tower->transform()->SetLocalScale({3, 1, 3});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        FarRing f(change.towerAt, change.sectorYaw);
        Steps(f.scene, 3);  // the broad phase has seen the sector where it misses
        ASSERT_EQ(Log(f.sector).count(), 0);
        change.apply(f);
        Steps(f.scene);
        EXPECT_EQ(Log(f.sector).count(), 1);
        EXPECT_EQ(Log(f.ball).count(), 1);
    }
}

// Sectors under a few turning, rising and growing towers, a ball wandering among them and sizes changing
// now and then: every step, the contacts that start are exactly the pairs that overlap now and did not
// in the step before, as each collider's own overlap test says.
TEST(PhysicsBroadPhase, ContactsAreThoseOfTestingEveryPair) {
    Scene scene;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    GameObject* ball = AddSphere(scene, "ball", {0, 0, 0}, 0.6f);
    std::vector<GameObject*> towers, rings, sectors;
    for (int t = 0; t < 3; ++t) {
        towers.push_back(scene.CreateGameObject("tower" + std::to_string(t)));
        towers.back()->transform()->SetPosition({4.0f * unit(random), 0, 4.0f * unit(random)});
        for (int r = 0; r < 6; ++r) {
            rings.push_back(scene.CreateGameObject("ring", towers.back()->transform()));
            rings.back()->transform()->SetLocalPosition({0, 2.0f * static_cast<float>(r) - 5.0f, 0});
            for (int k = 0; k < 4; ++k) {
                SectorSize size{1.0f, 3.0f + unit(random), 40.0f, 0.6f};
                sectors.push_back(AddSector(scene, "sector" + std::to_string(sectors.size()),
                                            rings.back()->transform(), 90.0f * static_cast<float>(k), size));
            }
        }
    }
    std::vector<bool> overlapped(sectors.size(), false);
    int entered = 0;
    for (int step = 0; step < 600; ++step) {
        ball->transform()->SetPosition(ball->transform()->position() +
                                       Vector3(unit(random), unit(random), unit(random)) * 0.3f);
        for (GameObject* tower : towers) tower->transform()->Rotate({0, 7.0f * unit(random), 0});
        if (step % 7 == 0) {
            GameObject* ring = rings[random() % rings.size()];
            ring->transform()->SetLocalPosition(ring->transform()->localPosition() +
                                                Vector3(0, unit(random), 0));
        }
        if (step % 11 == 0) {
            auto* sector = sectors[random() % sectors.size()]->GetComponent<RingSectorCollider>();
            sector->outerRadius = 3.0f + 2.0f * unit(random);
        }
        if (step % 13 == 0) {
            GameObject* tower = towers[random() % towers.size()];
            tower->transform()->SetLocalScale(Vector3(1.0f + 0.3f * unit(random)));
        }
        std::vector<int> before(sectors.size());
        for (size_t i = 0; i < sectors.size(); ++i) before[i] = Log(sectors[i]).count();
        Steps(scene);
        const Vector3 center = ball->transform()->position();
        for (size_t i = 0; i < sectors.size(); ++i) {
            const bool now = sectors[i]->GetComponent<RingSectorCollider>()->OverlapsSphere(center, 0.6f);
            const int expected = now && !overlapped[i] ? 1 : 0;
            ASSERT_EQ(Log(sectors[i]).count() - before[i], expected) << "step " << step << ", sector " << i;
            entered += expected;
            overlapped[i] = now;
        }
        // The ball wanders back towards the towers now and then.
        if (glm::length(center) > 8.0f) ball->transform()->SetPosition(center * 0.2f);
    }
    EXPECT_GT(entered, 20);  // the walk met sectors often enough to mean something
}

}  // namespace
}  // namespace physics_test
