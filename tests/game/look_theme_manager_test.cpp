// Applying the theme when the scene comes up: the record at the configured index (whatever its own type
// field says) sets the piece and effect roots, the column height and the switches; exactly the active
// theme's objects are shown, also when two themes share one; a still column leaves the turning tower;
// a catalogue without the configured theme is reported and applies nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeManager.h"

using namespace engine;

namespace {

class ThemeManagerTest : public testing::Test {
protected:
    void SetUp() override { saved_ = ConstantVar::ResourcePath_Platform; }
    void TearDown() override { ConstantVar::ResourcePath_Platform = saved_; }

    // A theme manager with the shipped catalogue set up as the scene does, woken on creation.
    ThemeManager* Make(ThemeType type, const std::function<void(std::vector<ThemeData>&)>& edit = {}) {
        ThemeManager prototype;
        prototype.themeType = type;
        prototype.tenmeData = MakeThemeCatalogue();
        if (edit) edit(prototype.tenmeData);
        prototype.setCylinderHeight = [this](float h) { cylinderHeight_ = h; };
        prototype.cylindersParent = column_->transform();
        return scene_.CreateGameObject("ThemeManager")->AddComponent<ThemeManager>(prototype);
    }

    Scene scene_;
    GameObject* tower_ = scene_.CreateGameObject("Tower");
    GameObject* column_ = scene_.CreateGameObject("Cylinders", tower_->transform());
    float cylinderHeight_ = -1.0f;
    std::string saved_;
};

TEST_F(ThemeManagerTest, ThePianoThemeSetsRootsHeightAndSwitches) {
    ThemeManager* theme = Make(ThemeType::piano);
    EXPECT_EQ(ThemeManager::Instance(), theme);
    EXPECT_EQ(ConstantVar::ResourcePath_Platform, "Platforms/_17Platform_Piano_new_new/");
    EXPECT_EQ(ConstantVar::ResourcePath_Particle_ShockEffect, "PoolManager/5 Effect_Piano/ShockEffect");
    EXPECT_EQ(cylinderHeight_, 16.0f);
    EXPECT_TRUE(theme->IsExitCylinder());
    EXPECT_TRUE(theme->IsFixedHeightCylinder());
    EXPECT_FALSE(theme->IsShowBreakEffect());
    EXPECT_FALSE(theme->IsShowPlatformEffect());
    EXPECT_EQ(column_->transform()->parent(), tower_->transform()) << "the piano column turns with the tower";
}

TEST_F(ThemeManagerTest, TheRecordIsTakenByPositionAndAStillColumnLeavesTheTower) {
    tower_->transform()->SetPosition({0, 5, 0});
    ThemeManager* theme = Make(ThemeType::Glow01, [](std::vector<ThemeData>& c) {
        c[13].themeType = ThemeType::Golf;  // informative only
        c[13].platformsPath = "Platforms/glow13/";
    });
    EXPECT_EQ(ConstantVar::ResourcePath_Platform, "Platforms/glow13/");
    EXPECT_TRUE(theme->IsShowBreakEffect());
    EXPECT_EQ(column_->transform()->parent(), nullptr);
    EXPECT_NEAR(column_->transform()->position().y, 5.0f, 1e-5f) << "it stays where it was";
}

TEST_F(ThemeManagerTest, OnlyTheActiveThemesObjectsShowEvenWhenShared) {
    GameObject* sharedLight = scene_.CreateGameObject("light");
    GameObject* pianoBall = scene_.CreateGameObject("piano ball");
    GameObject* glowBall = scene_.CreateGameObject("glow ball");
    glowBall->SetActive(true);
    pianoBall->SetActive(false);
    for (ThemeType active : {ThemeType::piano, ThemeType::Golf}) {
        SCOPED_TRACE(ThemeTypeName(active));
        Make(active, [&](std::vector<ThemeData>& c) {
            c[0].light = sharedLight;  // before the active Golf theme in the catalogue
            c[0].ball = pianoBall;
            c[18].light = sharedLight;  // after the active piano theme
            c[18].ball = glowBall;
        });
        EXPECT_TRUE(sharedLight->activeSelf());
        EXPECT_EQ(pianoBall->activeSelf(), active == ThemeType::piano);
        EXPECT_EQ(glowBall->activeSelf(), active == ThemeType::Golf);
    }
}

TEST_F(ThemeManagerTest, ACatalogueWithoutTheConfiguredThemeIsReported) {
    LogCapture log;
    ConstantVar::ResourcePath_Platform = "unchanged/";
    Make(ThemeType::Glow01, [](std::vector<ThemeData>& c) { c.resize(13); });
    EXPECT_EQ(ConstantVar::ResourcePath_Platform, "unchanged/");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Glow01"), std::string::npos) << log.Lines()[0].text;
}

}  // namespace
