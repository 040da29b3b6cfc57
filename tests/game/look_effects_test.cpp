// The hit and break effects in the whole game scene, as the programs build it, read back from the run's
// trace: which effects spawn on which device tier, the ring cut and its restore, the drop decal's fade and
// the success burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/SystemInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ObjectSlicer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PrefabPool.h"
#include "game/pool/SpawnPool.h"
#include "game/scene/GameInstance.h"
#include "game/theme/DoMeshCut.h"
#include "game/theme/DropDecals.h"
#include "game/theme/ParticleSystemController.h"
#include "game/theme/PlatformBreakEffect.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/tower/PlatformChangeColor.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "tests/game/traced_game.h"

namespace {

const std::string kShock = "PoolManager/5 Effect_Piano/ShockEffect";
const std::string kCut = "PoolManager/5 Effect_Piano/CutEffect";

// Memory sizes of a device of each tier (1 is the best).
engine::SystemInfo Device(int tier) {
    engine::SystemInfo info;
    info.SetSystemMemoryMB(tier == 1 ? 4096 : 900);
    info.SetGraphicsMemoryMB(tier == 1 ? 2048 : 200);
    return info;
}

class EffectsGame : public traced_test::TracedGame {
public:
    explicit EffectsGame(int tier = 1, ThemeType theme = ThemeType::piano) : info_(Device(tier)) {
        GameServices services;
        services.systemInfo = &info_;
        services.theme = theme;
        Start(services);
    }
    // A weaker device switches the process-wide piece roots to the cheap pieces: put them back.
    ~EffectsGame() {
        game_.reset();
        ConstantVar::ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202/";
        ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform";
    }

private:
    engine::SystemInfo info_;
};

}  // namespace

TEST(Effects, TheShockBurstAndTheCutFlashShowOnTheBestTierOnly) {
    struct Case {
        int tier;
        int streak;
        size_t shocks, cuts;
    } cases[] = {
        {1, 2, 0, 1},
        {1, 3, 1, 1},
        {1, 15, 1, 1},
        {2, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + ", streak " + std::to_string(c.streak));
        EffectsGame g(c.tier);
        ParticleSystemController* effects = ParticleSystemController::Instance();
        ASSERT_NE(effects, nullptr);
        effects->ShowShockEffect(c.streak);
        effects->ShowCutEffect();
        g.Frame();
        EXPECT_EQ(g.Lines("spawn", kShock).size(), c.shocks);
        EXPECT_EQ(g.Lines("spawn", kCut).size(), c.cuts);
        // Each goes back to the pool 3 s later, and the trace says so.
        g.Wait(3.1f);
        EXPECT_EQ(g.Lines("despawn", kShock).size(), c.shocks);
        EXPECT_EQ(g.Lines("despawn", kCut).size(), c.cuts);
    }
}

TEST(Effects, ARingCutHidesThePieceSendsTwoHalvesFlyingAndTheRestoreBringsItBack) {
    EffectsGame g;
    DoMeshCut* cut = DoMeshCut::Instance();
    PlatformEntity* ring = g.FirstRing();
    ASSERT_TRUE(cut && ring);
    engine::Transform* r = ring->transform();

    // Restoring a ring that was never cut changes nothing.
    cut->DespawnPlatform(r);
    EXPECT_TRUE(cut->parList.empty());
    EXPECT_EQ(cut->bePartGmo.size(), 0u);

    cut->Cut(ring);
    ASSERT_TRUE(cut->bePartGmo.count(r));
    engine::GameObject* piece = cut->bePartGmo.Find(r)->get();
    EXPECT_FALSE(piece->activeSelf());
    const DoMeshCut::Slices slices = *cut->piecesGmoDic.Find(r);
    float sides[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(slices[k]);
        EXPECT_TRUE(slices[k]->activeSelf());
        EXPECT_EQ(slices[k]->transform()->parent(), cut->piecesParent.get());
        auto* body = slices[k]->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(body->useGravity);
        sides[k] = body->velocity.x;
        // Each half is a closed part of the key's mesh with its cap in the key's material.
        const auto& part = *slices[k]->GetComponent<engine::SlicedPart>()->side;
        EXPECT_FALSE(part.body.indices.empty());
        EXPECT_FALSE(part.cap.indices.empty());
    }
    EXPECT_LT(sides[0] * sides[1], 0.0f) << "the halves fly apart to both sides";

    // Cutting the same ring again only says so.
    {
        engine::LogCapture log;
        cut->Cut(ring);
        EXPECT_TRUE(log.Contains("contains key : " + r->gameObject()->name()));
    }
    EXPECT_EQ(cut->piecesGmoDic.Find(r)->at(0), slices[0]);
    EXPECT_EQ(cut->piecesGmoDic.Find(r)->at(1), slices[1]);

    cut->DespawnPlatform(r);
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_FALSE(slices[0]->activeSelf());
    EXPECT_FALSE(slices[1]->activeSelf());
    EXPECT_EQ(cut->parList.size(), 2u);
    EXPECT_EQ(cut->bePartGmo.size(), 0u);

    // A later cut takes kept halves again instead of making new ones.
    const int kept = cut->piecesParent->childCount();
    cut->Cut(ring);
    EXPECT_TRUE(cut->piecesGmoDic.count(r));
    EXPECT_EQ(cut->piecesParent->childCount(), kept);
}

TEST(Effects, ADecalFadesAfterTenSecondsAndDisabledDuringItsFadeComesBackAtFullAlpha) {
    EffectsGame g;
    PoolController* pools = PoolController::Instance();
    const std::string path = ConstantVar::ResourcePath_Particle_DropEffectArr[0];
    engine::Transform* effect = pools->SpawnItem(path, ConstantVar::Pool_Particle);
    ASSERT_NE(effect, nullptr);
    engine::Transform* decalObject = effect->Find("Decal");
    ASSERT_NE(decalObject, nullptr);
    auto* decal = decalObject->gameObject()->GetComponent<DropDecals>();
    ASSERT_TRUE(decal && decal->mMat);
    const auto alpha = [&] { return decal->mMat->GetColor("_Color").a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FLOAT_EQ(decal->mMat->GetColor("_Color").r, decal->oriColor.r);

    g.Wait(9.9f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    g.Wait(0.6f);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 0.8f);

    effect->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    effect->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FALSE(decal->isStartHide);
    g.Wait(5.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the fade starts 10 s after the decal shows again";
}

TEST(Effects, TwoWinsWithinTwoSecondsRestartTheSuccessBurst) {
    EffectsGame g;
    engine::Transform* camera = engine::Camera::Main(g.scene())->transform();
    engine::Transform* burst = camera->Find("SuccessEffect");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    EXPECT_TRUE(burst->gameObject()->activeSelf());
    g.Wait(1.5f);
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    g.Wait(1.5f);
    EXPECT_TRUE(burst->gameObject()->activeSelf()) << "2 s after the second win, not the first";
    g.Wait(0.6f);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
}

TEST(Effects, ABreakEffectShowsInTheInterfaceLayerOverTheRingAndExpiresAfterFiveSeconds) {
    EffectsGame g;
    PlatformBreakEffect* breaks = PlatformBreakEffect::Instance();
    ASSERT_TRUE(breaks && breaks->uiRoot3DCamera && breaks->parent);
    engine::Transform* ring = g.FirstRing()->transform();
    breaks->ShowSuperBreakEffect(ring);
    const std::string path = "PoolManager/5 Effect_Piano/SuperBreakEffect";
    ASSERT_EQ(g.Lines("spawn", path).size(), 1u);
    engine::Transform* effect = breaks->parent->GetChild(0);
    EXPECT_EQ(effect->gameObject()->layer(), 10);
    // Where the main camera sees the ring, 60 units in front of the interface camera.
    const engine::Camera* main = engine::Camera::Main(g.scene());
    const engine::Vector3 screen = main->WorldToScreenPoint(ring->position());
    const engine::Vector3 seen = breaks->uiRoot3DCamera->WorldToScreenPoint(effect->position());
    EXPECT_NEAR(seen.x, screen.x, 0.5f);
    EXPECT_NEAR(seen.y, screen.y, 0.5f);
    EXPECT_NEAR(seen.z, 60.0f, 1e-3f);
    // Its particles burst from there, so they show at the size they are made: the pool hands the effect
    // out at the world's origin, where the interface camera stands, and a burst from there (the effect
    // placed only after it woke) filled the screen with particles a few units from the camera.
    g.Frame();
    int particles = 0;
    for (auto* ps : effect->gameObject()->GetComponentsInChildren<engine::ParticleRenderer>()) {
        for (const auto& p : ps->particles()) {
            const float depth = breaks->uiRoot3DCamera->WorldToScreenPoint(p.position).z;
            EXPECT_NEAR(depth, 60.0f, 2.0f) << ps->gameObject()->name();
            ++particles;
        }
    }
    EXPECT_GT(particles, 0);
    g.Wait(4.9f);
    EXPECT_TRUE(g.Lines("despawn", path).empty());
    g.Wait(0.2f);
    EXPECT_EQ(g.Lines("despawn", path).size(), 1u);
}

// Every theme's break bursts stay a burst over the ring's spot in the interface layer: at no moment of
// their life does a particle (its centre and its half size) reach further than a fifth of the screen's
// height from the spot. They were made at the scale of the ring, which that layer's camera shows 28
// pixels a unit on a 1920-pixel screen: the glow's motes and the neon's ring then covered half the
// screen over the ball.
TEST(Effects, EveryThemesBreakBurstsStayNearTheRingsSpotOnTheScreen) {
    for (ThemeType theme :
         {ThemeType::Glow01, ThemeType::neonLight, ThemeType::BasketBall01, ThemeType::football01}) {
        for (bool super : {false, true}) {
            SCOPED_TRACE(std::string(ThemeTypeName(theme)) + (super ? " super break" : " break"));
            EffectsGame g(1, theme);
            PlatformBreakEffect* breaks = PlatformBreakEffect::Instance();
            ASSERT_TRUE(breaks && breaks->uiRoot3DCamera && breaks->parent);
            const engine::Camera& camera = *breaks->uiRoot3DCamera;
            engine::Transform* ring = g.FirstRing()->transform();
            super ? breaks->ShowSuperBreakEffect(ring) : breaks->ShowBreakEffect(ring);
            engine::Transform* effect = breaks->parent->GetChild(breaks->parent->childCount() - 1);
            const engine::Vector3 spot = camera.WorldToScreenPoint(effect->position());
            const engine::Vector3 up = effect->parent()->rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
            float furthest = 0.0f;
            int particles = 0;
            for (int frame = 0; frame < 70; ++frame) {
                g.Frame();
                for (auto* ps : effect->gameObject()->GetComponentsInChildren<engine::ParticleRenderer>()) {
                    for (const auto& p : ps->particles()) {
                        const float life = p.age / p.lifetime;
                        const float half = p.size * (1.0f + (ps->endSizeScale - 1.0f) * life) * 0.5f;
                        const engine::Vector3 at = camera.WorldToScreenPoint(p.position);
                        const engine::Vector3 edge = camera.WorldToScreenPoint(p.position + up * half);
                        const float reach =
                            glm::length(glm::vec2(at - spot)) + glm::length(glm::vec2(edge - at));
                        furthest = std::max(furthest, reach / static_cast<float>(camera.pixelHeight()));
                        ++particles;
                    }
                }
            }
            EXPECT_GT(particles, 0);
            EXPECT_LT(furthest, 0.2f);
        }
    }
}

TEST(Effects, ABounceLeavesADropEffectOnTheKeyAndStepsTheRingsColour) {
    EffectsGame g;
    PlatformManager* tower = PlatformManager::Instance();
    engine::Transform* ring = tower->GetCurrPlatform();
    ASSERT_NE(ring, nullptr);
    PlatformEntity* entity = ring->gameObject()->GetComponent<PlatformEntity>();
    ASSERT_NE(entity, nullptr);
    const int before = entity->index;
    // The ball falls onto the first ring and bounces.
    for (int frame = 0;
         frame < 120 && g.Lines("spawn", ConstantVar::ResourcePath_Particle_DropEffectArr[0]).empty() &&
         g.Lines("spawn", ConstantVar::ResourcePath_Particle_DropEffectArr[3]).empty();
         ++frame)
        g.Frame();
    std::vector<nlohmann::json> drops;
    for (const std::string& path : ConstantVar::ResourcePath_Particle_DropEffectArr) {
        for (auto& line : g.Lines("spawn", path)) drops.push_back(line);
    }
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(entity->index, (before + 1) % 3) << "the bounce reached the ring's BeHit";
    // The effect lies on the touched key, on the ball's side of the tower.
    const std::string path = drops[0]["path"];
    const PrefabPool* sub =
        PoolManager::Get(ConstantVar::Pool_Particle)->Find(PoolController::AssetName(path));
    ASSERT_EQ(sub->spawned().size(), 1u);
    engine::Transform* effect = sub->spawned()[0].get();
    EXPECT_EQ(effect->gameObject()->name(), drops[0]["object"]);
    EXPECT_EQ(effect->parent()->parent(), ring) << "under the touched key of the current ring";
    EXPECT_NEAR(effect->position().z, -9.4f, 0.1f);  // the key tilts a little as it is pressed

    // Every white key of the ring lights up in the ring's new colour for a moment.
    std::vector<engine::GameObject*> lights;
    for (engine::Transform* key : ring->children()) {
        if (engine::Transform* light = key->Find("keyLight")) lights.push_back(light->gameObject());
    }
    ASSERT_FALSE(lights.empty());
    const engine::Color expected = PlatformChangeColor().colors[static_cast<size_t>(entity->index)];
    for (engine::GameObject* light : lights) {
        EXPECT_TRUE(light->activeSelf());
        const engine::Color shown =
            light->GetComponent<engine::MeshRenderer>()->material()->GetColor("_ReflectColor");
        EXPECT_EQ(shown, expected);
    }
    g.Wait(0.5f);
    for (engine::GameObject* light : lights) EXPECT_FALSE(light->activeSelf());
}
