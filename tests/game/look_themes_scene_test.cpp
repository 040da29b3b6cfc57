// The game scene built in each shipped theme: its rings come from the theme's own pieces, exactly the
// theme's light is on, the ball wears the theme's model, trail and light point (the piano the skins'),
// and the column turns with the tower only in the theme whose column turns (the piano); in the others it
// stands still while the rings turn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/ball/BallSelect.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/BallLightPointChangeColor.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeManager.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/tower/PlatformManager.h"
#include "tests/game/theme_game.h"

namespace {

bool Active(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.Find(name);
    return object && object->activeInHierarchy();
}

// The yaw of a transform in the world, in degrees.
float WorldYaw(const engine::Transform& t) {
    return engine::QuaternionToEuler(t.rotation()).y;
}

TEST(ThemesInTheScene, EachThemeBuildsItsOwnTowerLightAndColumn) {
    struct Case {
        ThemeType theme;
        const char* piecePrefix;  // every ordinary ring of the first tower is one of these
        const char* light;        // the one light that is on
        const char* model;        // the ball's model for a player who keeps the starting skin
        bool ownBallLook;         // a trail and light point of its own instead of the skins'
        bool columnTurns;
    };
    const Case cases[] = {
        {ThemeType::piano, "neon_", "Directional Light", "Ball_Basic_01", false, true},
        {ThemeType::Glow01, "glow_", "Glow01 Light", "Ball_Basic_01", true, false},
        {ThemeType::neonLight, "neonlight_", "neonLight Light", "Ball_Basic_01", true, false},
        {ThemeType::BasketBall01, "court_", "BasketBall01 Light", "Ball_BasketBall_01", true, false},
        {ThemeType::football01, "pitch_", "football01 Light", "Ball_Football_01", true, false},
    };
    const char* lights[] = {"Directional Light", "Glow01 Light", "neonLight Light", "BasketBall01 Light",
                            "football01 Light"};
    for (const Case& c : cases) {
        SCOPED_TRACE(ThemeTypeName(c.theme));
        theme_test::ThemeGame game(c.theme, {.level = 4});
        game.Frames(2);
        ASSERT_EQ(ThemeManager::Instance()->themeType, c.theme);
        int rings = 0;
        bool first = true;
        for (const auto& ring : PlatformManager::currPlatforms) {
            const std::string& name = ring->name();
            if (name.find("trigger") != std::string::npos) continue;
            // The tower's first ring (a theme's "_start" piece) may come from another set; the start band's
            // rings are the theme's own, and every level's first tower shows several.
            if (std::exchange(first, false)) continue;
            EXPECT_EQ(name.rfind(c.piecePrefix, 0), 0u) << name;
            ++rings;
        }
        EXPECT_GT(rings, 0);
        for (const char* light : lights)
            EXPECT_EQ(Active(game.scene(), light), std::string(light) == c.light) << light;
        EXPECT_TRUE(Active(game.scene(), "BallScale")) << "the ball's models are every theme's";
        EXPECT_EQ(BallSelect::Instance()->currPrefabName, c.model);
        const std::string name = ThemeTypeName(c.theme);
        EXPECT_EQ(Active(game.scene(), "BallTrail"), !c.ownBallLook);
        EXPECT_EQ(Active(game.scene(), "BallLightPoint"), !c.ownBallLook);
        EXPECT_EQ(Active(game.scene(), (name + " Trail").c_str()), c.ownBallLook);
        EXPECT_EQ(Active(game.scene(), (name + " LightPoint").c_str()), c.ownBallLook);

        // A drag over a third of the screen turns the tower.
        engine::Transform* tower = game.scene().Find("Platforms")->transform();
        engine::Transform* column = game.scene().Find("Cylinders")->transform();
        const float columnBefore = WorldYaw(*column);
        game.input.QueueTouch(0, engine::TouchPhase::Began, {300.0f, 900.0f});
        game.Frames(1);
        for (int i = 1; i <= 5; ++i) {
            game.input.QueueTouch(0, engine::TouchPhase::Moved, {300.0f + 60.0f * i, 900.0f});
            game.Frames(1);
        }
        game.input.QueueTouch(0, engine::TouchPhase::Ended, {600.0f, 900.0f});
        game.Frames(1);
        const float turned = WorldYaw(*tower);
        ASSERT_GT(std::abs(turned), 3.0f) << "the drag turned the tower";
        if (c.columnTurns) {
            EXPECT_NEAR(WorldYaw(*column), turned, 0.01f);
        } else {
            EXPECT_NEAR(WorldYaw(*column), columnBefore, 0.01f) << "the column stands still";
        }
    }
}

// A theme's own trail and light point take the hot look on a streak and give it back at the next contact,
// and start fresh where the ball is put at a run start.
TEST(ThemesInTheScene, AThemesOwnTrailAndLightPointTurnHotOnAStreak) {
    theme_test::ThemeGame game(ThemeType::neonLight, {.level = 4});
    game.Frames(2);
    engine::GameObject* trail = game.scene().Find("neonLight Trail");
    engine::GameObject* point = game.scene().Find("neonLight LightPoint");
    ASSERT_TRUE(trail && point);
    const auto pairs = trail->GetComponentsInChildren<TrailChangeColor1>();
    ASSERT_EQ(pairs.size(), 2u) << "the neon's two tubes";
    auto* glow = point->GetComponent<BallLightPointChangeColor>();
    ASSERT_TRUE(glow && glow->isShow);
    auto hot = [&](bool expected) {
        for (const TrailChangeColor1* pair : pairs) EXPECT_EQ(pair->IsRed(), expected);
        EXPECT_EQ(glow->redLightPoint->activeSelf(), expected);
        EXPECT_EQ(glow->mLightPoint->activeSelf(), !expected);
    };
    hot(false);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 11);  // more than two rings in a row
    hot(true);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    hot(false);

    // Falling, the ribbons have points; a run start puts the ball back and clears them there.
    game.Frames(20);
    for (const TrailChangeColor1* pair : pairs) EXPECT_GT(pair->mTR->positionCount(), 0);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    for (const TrailChangeColor1* pair : pairs) EXPECT_EQ(pair->mTR->positionCount(), 0);
}

}  // namespace
