// The shipped skins' hot look in the whole game scene, driven by the bus: every part of the chosen model
// turns red on a streak and on a win, the streak's red ends at the next contact, the win's holds over the
// bounces on the goal ring until the next run start, and each part gets its own material back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/ball/BallLightPoint.h"
#include "game/ball/BallSelect.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/BallLightPointChangeColor.h"
#include "game/theme/BallLookMaterials.h"
#include "game/tower/PlatformManager.h"
#include "ui_screens_game.h"

namespace {

struct SkinCase {
    int skin;
    const char* model;
    int parts;         // renderers of the model
    bool rabbitPoint;  // the model lights the rabbit point, which turns red with it
};

void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << c.model;
}

// The game scene wearing one skin, with what each part of its model wears at rest.
struct HotLookGame {
    screens_test::WholeGame g;
    engine::GameObject* model = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<std::shared_ptr<engine::Material>> own;
    std::shared_ptr<engine::Material> red;

    explicit HotLookGame(int skin) {
        g.Frame();
        Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, skin);
        g.Frame();
        model = BallSelect::Instance()->CurrentModel();
        if (!model) return;
        renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
        for (engine::MeshRenderer* r : renderers) own.push_back(r->sharedMaterial());
        red = g.game.assets().materials().Find(ball_materials::kBallRed);
    }
    // Parts wearing the red material, and parts wearing the material they came with.
    int RedParts() const {
        int n = 0;
        for (engine::MeshRenderer* r : renderers) n += r->sharedMaterial() == red;
        return n;
    }
    int OwnParts() const {
        int n = 0;
        for (size_t i = 0; i < renderers.size(); ++i) n += renderers[i]->sharedMaterial() == own[i];
        return n;
    }
    static bool RabbitRed() {
        const BallLightPointChangeColor* point = BallLightPoint::Instance()->blpcc.get();
        return point->redLightPoint->activeSelf() && !point->mLightPoint->activeSelf();
    }
    // The entries of a fall through three rings in a row.
    static void ThreeRings() {
        const int entries = 2 * (PlatformManager::GetTriggerPlatformCount() + 1) + 1;
        for (int n = 0; n <= entries; ++n) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, n);
    }
};

class SkinHotLook : public ::testing::TestWithParam<SkinCase> {};

TEST_P(SkinHotLook, EveryPartTurnsRedOnAStreakAndAWinAndGetsItsOwnMaterialBack) {
    const SkinCase& c = GetParam();
    HotLookGame s(c.skin);
    ASSERT_NE(s.model, nullptr);
    ASSERT_EQ(s.model->name().rfind(c.model, 0), 0u) << s.model->name();
    ASSERT_EQ(static_cast<int>(s.renderers.size()), c.parts);
    ASSERT_TRUE(s.red);
    EXPECT_EQ(s.RedParts(), 0);

    // A streak: red as a whole; the next bounce ends it.
    s.ThreeRings();
    EXPECT_EQ(s.RedParts(), c.parts);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    EXPECT_EQ(s.OwnParts(), c.parts);

    // A win, as the landing on the goal ring sends it: red over the bounces after it, until the next run.
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    for (int bounce = 0; bounce < 3; ++bounce) {
        Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
        s.g.Wait(0.3f);
    }
    EXPECT_EQ(s.RedParts(), c.parts);
    if (c.rabbitPoint) {
        EXPECT_TRUE(s.RabbitRed());
    }
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    s.g.Frame();
    EXPECT_EQ(s.OwnParts(), c.parts);
    if (c.rabbitPoint) {
        EXPECT_FALSE(s.RabbitRed());
    }

    // A streak in the new run is red again, and the bounce ending it brings the parts back.
    s.ThreeRings();
    EXPECT_EQ(s.RedParts(), c.parts);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    EXPECT_EQ(s.OwnParts(), c.parts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkinHotLook,
                         ::testing::Values(SkinCase{1, "Ball_Basic_01", 1, false},
                                           SkinCase{26, "Ball_Football_01", 13, false},
                                           SkinCase{18, "Ball_Sun_01", 13, false},
                                           SkinCase{29, "Ball_Fire_01", 6, false},
                                           SkinCase{25, "Ball_Moon_01", 6, true}),
                         [](const auto& info) { return std::string(info.param.model); });

// A model chosen after a win starts in its normal look, and the one it replaced, red when it was hidden,
// comes back in its own colours when it is chosen again.
TEST(SkinHotLook, AModelChosenAfterAWinStartsNormal) {
    HotLookGame s(26);
    ASSERT_NE(s.model, nullptr);
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    ASSERT_EQ(s.RedParts(), 13);
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, 18);
    s.g.Frame();
    engine::GameObject* sun = BallSelect::Instance()->CurrentModel();
    ASSERT_NE(sun, s.model);
    const auto sunParts = sun->GetComponentsInChildren<engine::MeshRenderer>(true);
    for (engine::MeshRenderer* r : sunParts) EXPECT_NE(r->sharedMaterial(), s.red);
    s.ThreeRings();
    for (engine::MeshRenderer* r : sunParts) EXPECT_EQ(r->sharedMaterial(), s.red);
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, 26);
    s.g.Frame();
    EXPECT_EQ(s.OwnParts(), 13);
}

}  // namespace
