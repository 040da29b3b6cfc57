// The game scene built in each shipped theme: its rings come from the theme's own pieces, exactly the
// theme's light is on, the shared ball parts show in every theme, and the column turns with the tower
// only in the theme whose column turns (the piano); in the others it stands still while the rings turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/AppFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameInstance.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeManager.h"
#include "game/tower/PlatformManager.h"

namespace {

struct Game {
    explicit Game(ThemeType theme) {
        store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 4);
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.theme = theme;
        input.SetScreenSize(1080, 1920);
        game = std::make_unique<GameInstance>(services);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    engine::Scene& scene() { return game->scene(); }

    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    std::unique_ptr<GameInstance> game;
};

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
        bool columnTurns;
    };
    const Case cases[] = {
        {ThemeType::piano, "neon_", "Directional Light", true},
        {ThemeType::Glow01, "glow_", "Glow01 Light", false},
        {ThemeType::neonLight, "neonlight_", "neonLight Light", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ThemeTypeName(c.theme));
        Game game(c.theme);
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
        for (const char* light : {"Directional Light", "Glow01 Light", "neonLight Light"})
            EXPECT_EQ(Active(game.scene(), light), std::string(light) == c.light) << light;
        for (const char* shared : {"BallScale", "BallTrail", "BallLightPoint"})
            EXPECT_TRUE(Active(game.scene(), shared)) << shared << " is every theme's";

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

}  // namespace
