// The effect renderers a moving ball wears: particle shapes, reproducible and undisturbing randomness,
// room taken up front, hiding, emission spread along a fast move; a trail that starts fresh after Clear and
// after being off; glow sprites that face the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/GlowSprite.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Glow() {
    return std::make_shared<Material>("Additive", "glow");
}

// A system on an inactive object, so its settings are in place before it wakes and plays.
ParticleRenderer* AddSystem(Scene& scene, const char* name = "fx") {
    GameObject* o = scene.CreateGameObject(name);
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleRenderer>();
    ps->SetSharedMaterial(Glow());
    return ps;
}

struct ShapeCase {
    const char* name;
    ParticleShape shape;
    float spreadAngle;
    float radius;
    bool backwards;  // some particles may leave against +z
};

class ParticleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapes, ParticlesLeaveWithinTheShape) {
    const ShapeCase& c = GetParam();
    Scene scene(5);
    ParticleRenderer* ps = AddSystem(scene);
    ps->shape = c.shape;
    ps->spreadAngle = c.spreadAngle;
    ps->shapeRadius = c.radius;
    ps->emissionRate = 0;
    ps->burstCount = 300;
    ps->startSpeed = 2;
    ps->transform()->SetPosition({1, 2, 3});
    ps->gameObject()->SetActive(true);
    ps->Simulate(1e-5f);  // the burst leaves at the first step
    ASSERT_EQ(ps->particleCount(), 300);

    int against = 0;
    for (const auto& p : ps->particles()) {
        const Vector3 direction = glm::normalize(p.velocity);
        const float angle = glm::degrees(std::acos(std::clamp(direction.z, -1.0f, 1.0f)));
        if (c.shape == ParticleShape::Cone) {
            EXPECT_LE(angle, c.spreadAngle + 1e-3f);
        }
        if (direction.z < 0.0f) ++against;
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        EXPECT_LE(glm::distance(p.position, Vector3(1, 2, 3)), c.radius + 1e-4f);
    }
    if (c.backwards) {
        EXPECT_GT(against, 100);  // a sphere sends about half of them back
    } else {
        EXPECT_EQ(against, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ParticleShapes,
    ::testing::Values(ShapeCase{"NarrowCone", ParticleShape::Cone, 10.0f, 0.0f, false},
                      ShapeCase{"WideConeFromADisc", ParticleShape::Cone, 80.0f, 0.5f, false},
                      ShapeCase{"Sphere", ParticleShape::Sphere, 0.0f, 0.0f, true},
                      ShapeCase{"SphereWithRadius", ParticleShape::Sphere, 0.0f, 0.8f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions of a few frames of a system in a scene of that seed, and what the scene's Random gives next.
struct RunResult {
    std::vector<Vector3> positions;
    int nextDraw;
};

RunResult RunSparks(uint64_t seed, bool withSystem) {
    Scene scene(seed);
    if (withSystem) {
        ParticleRenderer* ps = AddSystem(scene);
        ps->emissionRate = 120;
        ps->spreadAngle = 40;
        ps->sizeJitter = 0.5f;
        ps->gameObject()->SetActive(true);
    }
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0f / 60.0f);
    RunResult result{{}, scene.random().Range(0, 1 << 30)};
    if (withSystem) {
        for (const auto& p : scene.Find("fx")->GetComponent<ParticleRenderer>()->particles())
            result.positions.push_back(p.position);
    }
    return result;
}

TEST(ParticleRandom, TheSameSeedGivesTheSameParticlesAndTheGamesDrawsStayAsTheyWere) {
    const RunResult a = RunSparks(7, true);
    const RunResult b = RunSparks(7, true);
    const RunResult other = RunSparks(8, true);
    const RunResult without = RunSparks(7, false);
    ASSERT_FALSE(a.positions.empty());
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_NE(a.positions, other.positions);
    EXPECT_EQ(a.nextDraw, without.nextDraw) << "the particles drew from the game's own sequence";
}

TEST(ParticleRoom, TheMaximumIsTakenWhenTheSystemWakesAndNeverGrows) {
    Scene scene;
    ParticleRenderer* ps = AddSystem(scene);
    ps->maxParticles = 64;
    ps->emissionRate = 2000;
    ps->startLifetime = 0.2f;
    ps->gameObject()->SetActive(true);
    EXPECT_EQ(ps->capacity(), 64u);
    const auto* before = ps->particles().data();
    for (int i = 0; i < 30; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ps->particleCount(), 64);
    EXPECT_EQ(ps->capacity(), 64u);
    EXPECT_EQ(ps->particles().data(), before);
}

TEST(ParticleVisibility, HiddenSystemsGoOnRunningButAreNotDrawn) {
    Scene scene;
    ParticleRenderer* ps = AddSystem(scene);
    ps->emissionRate = 60;
    ps->gameObject()->SetActive(true);
    scene.RunFrame(0.1f);
    ASSERT_TRUE(ps->IsVisible());
    ps->Hide();
    EXPECT_FALSE(ps->IsVisible());
    const int count = ps->particleCount();
    scene.RunFrame(0.1f);
    EXPECT_GT(ps->particleCount(), count);
    ps->Show();
    EXPECT_TRUE(ps->IsVisible());
}

// A ball falling 30 units in a frame: the particles of that frame lie along its way, not in one clump.
TEST(ParticleEmission, AFastMoveLeavesAnEvenStreak) {
    Scene scene;
    ParticleRenderer* ps = AddSystem(scene);
    ps->emissionRate = 600;  // 10 a frame
    ps->startSpeed = 0;
    ps->startLifetime = 1;
    ps->gameObject()->SetActive(true);
    scene.RunFrame(1.0f / 60.0f);
    ps->Clear();
    ps->transform()->SetPosition({0, -30, 0});
    scene.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(ps->particleCount(), 10);
    std::vector<float> heights;
    for (const auto& p : ps->particles()) heights.push_back(p.position.y);
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights.front(), -30.0f, 1e-3f);
    EXPECT_NEAR(heights.back(), -3.0f, 1e-3f);
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], 3.0f, 1e-3f);
}

TrailRenderer* AddTrail(Scene& scene) {
    GameObject* ball = scene.CreateGameObject("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 1.0f;
    trail->minVertexDistance = 0.05f;
    trail->SetSharedMaterial(Glow());
    return trail;
}

// The highest point of the ribbon as it would be drawn now.
float RibbonTop(TrailRenderer& trail) {
    CameraView camera;
    camera.position = {0, 0, -30};
    DrawList list;
    trail.AddDraws(list, DrawContext{camera, glm::mat4(1)});
    float top = -1e9f;
    for (const Vertex& v : trail.ribbon().vertices) top = std::max(top, v.position.y);
    return trail.ribbon().vertices.empty() ? -1e9f : top;
}

// A trail falling from y = 0, then moved 50 units up at once (a run start puts the ball back at the top).
struct TrailJumpCase {
    const char* name;
    bool clear;        // Clear() right after the jump
    float offSeconds;  // switched off that long before the jump and on again after it (0: stays on)
    bool streaks;      // the ribbon then reaches down from the new place to the old one
};

class TrailJump : public ::testing::TestWithParam<TrailJumpCase> {};

TEST_P(TrailJump, TheRibbonStreaksOnlyWhenNothingDroppedTheOldPoints) {
    const TrailJumpCase& c = GetParam();
    Scene scene;
    TrailRenderer* trail = AddTrail(scene);
    for (int i = 0; i < 20; ++i) {
        trail->transform()->SetPosition({0, -1.0f * static_cast<float>(i), 0});
        scene.RunFrame(1.0f / 60.0f);
    }
    ASSERT_GT(trail->positionCount(), 5);
    if (c.offSeconds > 0.0f) {
        trail->SetEnabled(false);
        for (float t = 0.0f; t < c.offSeconds; t += 1.0f / 60.0f) scene.RunFrame(1.0f / 60.0f);
    }
    trail->transform()->SetPosition({0, 50, 0});
    if (c.clear) trail->Clear();
    if (c.offSeconds > 0.0f) trail->SetEnabled(true);
    scene.RunFrame(1.0f / 60.0f);
    trail->transform()->SetPosition({0, 49, 0});
    scene.RunFrame(1.0f / 60.0f);
    // The lowest point of the ribbon: near the ball when fresh, down at the old place when it streaks.
    CameraView camera;
    camera.position = {0, 0, -30};
    DrawList list;
    trail->AddDraws(list, DrawContext{camera, glm::mat4(1)});
    ASSERT_FALSE(trail->ribbon().vertices.empty());
    float bottom = 1e9f;
    for (const Vertex& v : trail->ribbon().vertices) bottom = std::min(bottom, v.position.y);
    if (c.streaks) {
        EXPECT_LT(bottom, 0.0f);
    } else {
        EXPECT_GT(bottom, 48.0f);
    }
    EXPECT_GT(RibbonTop(*trail), 49.0f);
}

INSTANTIATE_TEST_SUITE_P(Effects, TrailJump,
                         ::testing::Values(TrailJumpCase{"StaysOnAndJumps", false, 0.0f, true},
                                           TrailJumpCase{"ClearedAtTheJump", true, 0.0f, false},
                                           TrailJumpCase{"OffBrieflyKeepsItsPoints", false, 0.1f, true},
                                           TrailJumpCase{"OffLongerThanItsTimeStartsFresh", false, 0.5f,
                                                         false},
                                           TrailJumpCase{"OffBrieflyAndCleared", true, 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlowSprite, FacesTheCameraAtTheObjectWithItsSizeAndScale) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("point");
    o->transform()->SetPosition({2, 3, 4});
    o->transform()->SetLocalScale({2, 2, 2});
    auto* glow = o->AddComponent<GlowSprite>();
    glow->size = 1.5f;
    glow->color = {1, 0.8f, 0.2f, 1};
    EXPECT_FALSE(glow->IsVisible()) << "no material";
    glow->SetSharedMaterial(Glow());
    ASSERT_TRUE(glow->IsVisible());
    EXPECT_FLOAT_EQ(glow->WorldSize(), 3.0f);

    CameraView camera;
    camera.rotation = EulerToQuaternion({28, 20, 0});
    camera.position = Vector3(2, 3, 4) - camera.Forward() * 20.0f;
    DrawList list;
    glow->AddDraws(list, DrawContext{camera, glm::mat4(1)});
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& item = list.Items()[0];
    std::vector<Vector3> corners;
    for (const Vertex& v : item.mesh->vertices) {
        corners.push_back(Vector3(item.model * glm::vec4(v.position, 1.0f)));
        EXPECT_EQ(v.color, glm::vec4(1, 0.8f, 0.2f, 1));
    }
    ASSERT_EQ(corners.size(), 4u);
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(glm::distance(centre, Vector3(2, 3, 4)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(corners[0], corners[1]), 3.0f, 1e-4f);
    // The square lies across the line of sight.
    const Vector3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    EXPECT_NEAR(std::abs(glm::dot(normal, camera.Forward())), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(normal, camera.position - centre), 0.0f) << "wound away from the camera";

    glow->SetEnabled(false);
    EXPECT_FALSE(glow->IsVisible());
}

}  // namespace
