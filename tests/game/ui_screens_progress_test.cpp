// The HUD's progress bar over the real tower: it follows the level's progress at most one bar a second,
// never shows more than 0.99 and drops at once to a new level's start; the sparks that run along it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/ThemeManager.h"
#include "game/tower/PlatformManager.h"
#include "game/ui/LevelProcessEffect.h"
#include "ui_screens_game.h"

namespace {

using screens_test::WholeGame;

engine::Slider* Bar(WholeGame& g) {
    return g.scene.Find("UIRoot/GameUI/LevelData/ProcessBar")->GetComponent<engine::Slider>();
}

// Puts the tower's current entry where the level's progress is `process` and tells the HUD.
void ProgressTo(float process) {
    PlatformManager* tower = PlatformManager::Instance();
    const float entries =
        process / tower->GetProcess() * static_cast<float>(PlatformManager::currPlatformIndex);
    PlatformManager::currPlatformIndex = static_cast<int>(entries + 0.5f);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
}

TEST(ProgressBar, FollowsTheLevelAtMostOneBarASecondAndNeverShowsAllOfIt) {
    WholeGame g;
    g.Frame();
    ASSERT_EQ(Bar(g)->value(), 0.0f);
    PlatformManager::currPlatformIndex = 1;
    ASSERT_GT(PlatformManager::Instance()->GetProcess(), 0.0f);
    ProgressTo(0.6f);
    g.Wait(0.25f);
    EXPECT_NEAR(Bar(g)->value(), 0.25f, 0.03f) << "on its way";
    g.Wait(0.5f);
    EXPECT_NEAR(Bar(g)->value(), PlatformManager::Instance()->GetProcess(), 1e-5f);
    ProgressTo(1.5f);  // past the goal: the bar stops short of full
    g.Wait(1.5f);
    EXPECT_FLOAT_EQ(Bar(g)->value(), 0.99f);
    g.Wait(0.5f);
    EXPECT_FLOAT_EQ(Bar(g)->value(), 0.99f);

    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);  // the next level, at its first ring
    EXPECT_EQ(Bar(g)->value(), 0.0f) << "at once";
}

TEST(ProgressBar, SparksRunAlongTheBarWhileRingsArePassedInAThemeThatWantsThem) {
    WholeGame g;
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    if (!theme) theme = g.scene.CreateGameObject("Theme")->AddComponent<ThemeManager>();
    theme->isShowProcessEffect = true;
    g.Frame();
    auto* effect = g.scene.FindObjectOfType<LevelProcessEffect>();
    ASSERT_NE(effect, nullptr);
    PlatformManager::currPlatformIndex = 1;
    const float atStart = effect->transform()->position().x;
    ProgressTo(0.5f);
    EXPECT_TRUE(effect->ps->isPlaying());
    EXPECT_GT(effect->transform()->position().x, atStart) << "towards the next level's label";
    g.Wait(2.0f);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 1);
    g.Wait(2.0f);
    EXPECT_TRUE(effect->ps->isPlaying()) << "each pass keeps them going for 3 s more";
    g.Wait(1.2f);
    EXPECT_FALSE(effect->ps->isPlaying());
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 2);
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_FALSE(effect->ps->isPlaying()) << "a death stops them";
}

TEST(ProgressBar, NoSparksInAThemeWithoutThem) {
    WholeGame g;
    if (ThemeManager* theme = ThemeManager::InstanceOrNull()) theme->isShowProcessEffect = false;
    g.Frame();
    auto* effect = g.scene.FindObjectOfType<LevelProcessEffect>();
    PlatformManager::currPlatformIndex = 1;
    ProgressTo(0.5f);
    EXPECT_FALSE(effect->ps->isPlaying());
}

}  // namespace
