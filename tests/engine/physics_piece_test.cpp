// Ring pieces as shipped: loaded from their prefab files through the physics registry, every key is a ring
// sector the ball meets exactly where the key stands, and nowhere in a gap.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLoader.h"
#include "engine/physics/PhysicsComponents.h"
#include "physics_scene.h"

namespace physics_test {
namespace {

namespace fs = std::filesystem;

// Takes the place of the game's and the renderer's components, which this test does not look at.
class StandIn : public Component {
    ENGINE_COMPONENT(StandIn)
};

void RegisterStandIns(const nlohmann::json& object, ComponentRegistry& registry) {
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        std::string type = c.value("type", "");
        if (!registry.Find(type)) registry.Register(type, [] { return std::make_unique<StandIn>(); });
    }
    for (const auto& child : object.value("children", nlohmann::json::array()))
        RegisterStandIns(child, registry);
}

// The first piece of every folder under assets/Platforms that has ring sectors.
std::vector<fs::path> SamplePieces() {
    std::vector<fs::path> pieces;
    fs::path root = fs::path(RINGFALL_SOURCE_DIR) / "assets/Platforms";
    std::map<fs::path, fs::path> firstOfFolder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        auto& first = firstOfFolder[entry.path().parent_path()];
        if (first.empty() || entry.path() < first) first = entry.path();
    }
    for (const auto& [folder, file] : firstOfFolder) pieces.push_back(file);
    return pieces;
}

float Norm(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// Degrees from `a` to the nearest point of the arc [centre - span/2, centre + span/2]; 0 inside.
float ArcDistance(float a, float centre, float span) {
    float off = std::abs(Norm(a - centre + 180.0f) - 180.0f);
    return std::max(off - span / 2, 0.0f);
}

TEST(PhysicsPiece, TheBallMeetsTheKeysWhereTheyStand) {
    const float kTrack = 9.4f, kBall = 1.2f;
    const float kEdge = std::asin(kBall / kTrack) * 180.0f / std::numbers::pi_v<float> + 0.5f;
    auto pieces = SamplePieces();
    ASSERT_GE(pieces.size(), 5u);
    LogCapture quiet;  // the stand-ins ignore the renderer's and the game's fields, with a warning each
    int keysSeen = 0, onKeys = 0, inGaps = 0;
    for (const fs::path& file : pieces) {
        SCOPED_TRACE(file.string());
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        ComponentRegistry registry;
        RegisterPhysicsComponents(registry);
        RegisterStandIns(nlohmann::json::parse(text.str()), registry);
        Scene templates(1, Scene::Kind::Assets);
        GameObject* prefab = PrefabLoader(registry, templates).Load(text.str(), file.string());
        ASSERT_NE(prefab, nullptr);

        Scene scene;
        GameObject* tower = scene.CreateGameObject("tower");
        tower->transform()->SetPosition({0, -32, 0});
        GameObject* ring = scene.Instantiate(*prefab, tower->transform());
        struct Key {
            const RingSectorCollider* collider;
            float yaw;
        };
        std::vector<Key> keys;
        for (auto* c : ring->GetComponentsInChildren<RingSectorCollider>()) {
            keys.push_back({c, c->transform()->eulerAngles().y});
            EXPECT_TRUE(c->isTrigger);
        }
        if (keys.empty()) continue;
        keysSeen += static_cast<int>(keys.size());

        // The ball on its track, its bottom 0.2 into the keys' top face.
        float y = -32 + keys[0].collider->thickness / 2 + kBall - 0.2f;
        for (int a = 0; a < 360; ++a) {
            std::set<const Collider*> expected;
            bool nearEdge = false;
            for (const Key& k : keys) {
                float d = ArcDistance(static_cast<float>(a), k.yaw, k.collider->angle);
                if (d == 0.0f) expected.insert(k.collider);
                // Close to an end face the ball may touch it from beside; the edges are not what this checks.
                float toEdge = std::abs(std::abs(Norm(a - k.yaw + 180.0f) - 180.0f) - k.collider->angle / 2);
                nearEdge = nearEdge || toEdge < kEdge;
            }
            if (nearEdge) continue;
            float rad = a * std::numbers::pi_v<float> / 180.0f;
            auto found =
                scene.physics().OverlapSphere({kTrack * std::sin(rad), y, kTrack * std::cos(rad)}, kBall);
            EXPECT_EQ(std::set<const Collider*>(found.begin(), found.end()), expected)
                << "at " << a << " degrees";
            ++(expected.empty() ? inGaps : onKeys);
        }
    }
    EXPECT_GT(keysSeen, 50);
    EXPECT_GT(onKeys, 500);
    EXPECT_GT(inGaps, 100);
}

}  // namespace
}  // namespace physics_test
