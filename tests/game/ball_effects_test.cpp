/*
 * Checks the particles a bounce leaves behind: which drop effect appears, where it lies, how often
 * a new one comes and how long the ripple stays. EffectScene adds to BallScene a temporary folder
 * of minimal prefab files, the resource services and the pools, so a contact spawns real pooled
 * instances. The tests then read the live ones back by resource path. The pool table is shared by
 * the whole process, which is why a scene empties it both when it is built and when it goes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball_fixture.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/ThemeManager.h"
#include "tower_fixture.h"

namespace {

using ball_test::BallScene;

// The ball's scene with pools and an asset folder holding the five drop effects and the ripple.
class EffectScene : public BallScene {
public:
    EffectScene() : resources(folder.root()), prefabs(resources, registry) {
        for (const std::string& path : ConstantVar::ResourcePath_Particle_DropEffectArr) Prefab(path);
        Prefab(ConstantVar::ResourcePath_Particle_PlatformEffect);
        // The services point at the files just written and are set before the pool components are
        // added.
        scene.services().resources = &resources;
        scene.services().prefabs = &prefabs;
        PoolManager::Pools.clear();
        engine::GameObject* pools = scene.CreateGameObject("PoolManager");
        pools->AddComponent<PoolManager>();
        pools->AddComponent<PoolController>();
        theme = scene.CreateGameObject("ThemeManager")->AddComponent<ThemeManager>();
    }
    // A destructor's body runs ahead of its members and its base, so the pools are emptied while
    // the scene still exists.
    ~EffectScene() { PoolManager::Pools.clear(); }

    // The live instances of an effect, by its resource path.
    std::vector<engine::Transform*> Live(const std::string& path) const {
        std::vector<engine::Transform*> out;
        SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
        // A path that has no pool yet gives an empty list, the same as a pool with no instance
        // out.
        const PrefabPool* sub = pool ? pool->Find(PoolController::AssetName(path)) : nullptr;
        if (sub) {
            for (const auto& t : sub->spawned()) out.push_back(t.get());
        }
        return out;
    }

    // Order matters: members are built as declared, and resources needs the folder's root while
    // prefabs needs resources and registry.
    tower_test::TempFolder folder;
    engine::Resources resources;
    engine::ComponentRegistry registry;
    engine::PrefabLibrary prefabs;
    ThemeManager* theme = nullptr;

private:
    void Prefab(const std::string& path) {
        folder.Write(path + ".json", "{\"name\": \"" + std::string(PoolController::AssetName(path)) + "\"}");
    }
};

TEST(BallEffects, TheDropEffectLiesOnTheTouchedPieceWhereTheThemeWantsIt) {
    // The last two rows go outside the five effects and use the nearest one: 7 becomes 4 and -2
    // becomes 0.
    struct Case {
        ThemeType theme;
        int dropEffectIndex;
        int path;  // the drop effect used
        float offsetY, z, eulerX;
    } cases[] = {
        {ThemeType::piano, 0, 0, 0.65f, -9.4f, -90.0f},
        {ThemeType::Glow01, 3, 3, 0.65f, -9.4f, -90.0f},
        {ThemeType::Horse01, 1, 1, 1.6f, -11.0f, -90.0f},
        {ThemeType::Glow02, 2, 2, 2.0f, -11.0f, -90.0f},
        {ThemeType::BasketBall01, 4, 4, 0.8f, -11.0f, 0.0f},
        {ThemeType::BasketBall02, 0, 0, 1.3f, -11.0f, 0.0f},
        {ThemeType::piano, 7, 4, 0.65f, -9.4f, -90.0f},
        {ThemeType::piano, -2, 0, 0.65f, -9.4f, -90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.theme)) + " index " +
                     std::to_string(c.dropEffectIndex));
        EffectScene s;
        s.theme->themeType = c.theme;
        s.ball->dropEffectIndex = c.dropEffectIndex;
        engine::Transform* ring = s.Ring(-4.0f);
        // The ring's yaw of 30 and the key's 150 add up to 180, under the ball. The expected
        // positions are in world axes, so an effect placed in the turned ring's frame would miss
        // them.
        ring->SetEulerAngles({0.0f, 30.0f, 0.0f});
        engine::RingSectorCollider* key = s.Segment(ring, "Normal", 150.0f);
        ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") == 1; }));
        const std::string& path =
            ConstantVar::ResourcePath_Particle_DropEffectArr[static_cast<size_t>(c.path)];
        std::vector<engine::Transform*> live = s.Live(path);
        ASSERT_EQ(live.size(), 1u);
        engine::Transform* effect = live[0];
        EXPECT_EQ(effect->parent(), key->transform()) << "it turns with the piece";
        EXPECT_TRUE(effect->gameObject()->activeInHierarchy());
        const engine::Vector3 p = effect->position();
        EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.y, -4.0f + c.offsetY, 1e-4f);
        EXPECT_NEAR(p.z, c.z, 1e-4f);
        const engine::Vector3 down = effect->rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(down.y, c.eulerX == 0.0f ? 0.0f : 1.0f, 1e-4f) << "rotated -90 about x: +z turns up";
    }
}

TEST(BallEffects, OneDropEffectPerTenthOfASecond) {
    EffectScene s;
    s.Segment(s.Ring(0.0f), "Normal");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") == 1; }));
    const std::string& path = ConstantVar::ResourcePath_Particle_DropEffectArr[0];
    s.Frames(2);
    s.Segment(s.Ring(s.BallY()), "Normal");  // touched 0.06 s after the first bounce
    s.Frame();
    ASSERT_EQ(s.bus.Count("BallHitPlatform"), 2);
    EXPECT_EQ(s.Live(path).size(), 1u);
    s.Frames(3);
    s.Segment(s.Ring(s.BallY()), "Normal");  // 0.14 s after
    s.Frame();
    ASSERT_EQ(s.bus.Count("BallHitPlatform"), 3);
    // 0.14 s is past the limit, and the first effect is still out, hence two.
    EXPECT_EQ(s.Live(path).size(), 2u);
}

TEST(BallEffects, TheRippleShowsOnlyInThemesWithPlatformEffectsAndGoesAfterFourTenths) {
    for (bool show : {false, true}) {
        EffectScene s;
        s.theme->isShowPlatformEffect = show;
        engine::RingSectorCollider* key = s.Segment(s.Ring(-2.0f), "Normal");
        ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") == 1; }));
        const std::string& path = ConstantVar::ResourcePath_Particle_PlatformEffect;
        std::vector<engine::Transform*> live = s.Live(path);
        ASSERT_EQ(live.size(), show ? 1u : 0u);
        if (!show) continue;
        engine::Transform* ripple = live[0];
        // The segment's origin is the ring's centre, so the ripple sits at (0, -2, 0) rather than
        // where the ball touched.
        EXPECT_EQ(ripple->position(), key->transform()->position());
        s.Frames(19);  // 0.38 s
        EXPECT_TRUE(ripple->gameObject()->activeSelf());
        s.Frames(2);
        EXPECT_TRUE(s.Live(path).empty());
        // The pool keeps the instance and switches it off, so the pointer taken earlier can still
        // be read.
        EXPECT_FALSE(ripple->gameObject()->activeSelf());
    }
}

}  // namespace
