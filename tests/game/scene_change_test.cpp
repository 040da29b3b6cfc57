// The theme pick scene: at its start it stores skins 1 to 5 as won and chooses ball 1; it tells the host
// to take its loading cover away from 0.1 s on, every 2 s, for as long as it lives; each theme button
// shows its own background only and chooses its ball; the play button asks for the game scene in the
// theme picked last, and that game scene shows the theme's own ball.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/ball/BallSelect.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/scene/ChangeScene.h"
#include "game/scene/GameInstance.h"
#include "game/services/Host.h"
#include "game/theme/ThemeCatalogue.h"

namespace {

class CoverHost : public Host {
public:
    void HideFakeLoading() override { ++hidden; }
    int hidden = 0;
};

struct PickScene {
    PickScene() {
        input.SetScreenSize(1080, 1920);
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.host = &host;
        services.themePick = true;
        game = std::make_unique<GameInstance>(services);
    }
    // Runs frames of 1/60 s until `seconds` of the scene's time have passed.
    void Until(float seconds) {
        while (game->scene().time().time < seconds - 1e-4f)
            engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    void Tap(const char* widget) {
        input.Queue(engine::InputEvent::MakeTap(widget));
        engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    ChangeScene& pick() { return *game->scene().FindObjectOfType<ChangeScene>(true); }
    // The program's step after the pick: the game scene the play button asked for, in place of the pick.
    bool GoOn() {
        std::optional<GameServices> next = game->NextScene();
        if (!next) return false;
        game.reset();
        game = std::make_unique<GameInstance>(*next);
        return true;
    }
    bool Shown(const engine::Ref<engine::GameObject>& bg) { return bg && bg->activeInHierarchy(); }

    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    CoverHost host;
    std::unique_ptr<GameInstance> game;
};

TEST(ChangeScene, ItsStartStoresTheFirstSkinsAndTheHostHearsEveryTwoSeconds) {
    PickScene scene;
    scene.store.SetInt("PlayerPrefs_CurrBallID", 9);
    scene.Until(0.05f);
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 1);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(PlayerPrefsManger::GetBallData(id), (BallData{0, true})) << id;
    EXPECT_EQ(PlayerPrefsManger::GetBallData(6), BallData{}) << "no more than five";
    EXPECT_EQ(scene.host.hidden, 0) << "not before 0.1 s";
    scene.Until(0.15f);
    EXPECT_EQ(scene.host.hidden, 1);
    scene.Until(4.2f);
    EXPECT_EQ(scene.host.hidden, 3) << "at 0.1 s, 2.1 s and 4.1 s";
}

TEST(ChangeScene, EachThemeButtonShowsItsBackgroundAndChoosesItsBallAndPlayAsksForThatTheme) {
    PickScene scene;
    scene.Until(0.6f);  // the buttons take taps once they have been on screen a moment
    EXPECT_TRUE(scene.Shown(scene.pick().basketballBg));
    EXPECT_FALSE(scene.Shown(scene.pick().footballBg));
    scene.Tap("FootBall");
    EXPECT_TRUE(scene.Shown(scene.pick().footballBg));
    EXPECT_FALSE(scene.Shown(scene.pick().basketballBg));
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 5);
    EXPECT_EQ(scene.pick().pickedTheme(), ThemeType::football01);
    scene.Tap("Basketball");
    EXPECT_TRUE(scene.Shown(scene.pick().basketballBg));
    EXPECT_FALSE(scene.Shown(scene.pick().footballBg));
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 1);
    EXPECT_FALSE(scene.pick().playRequested());
    scene.Tap("Play");
    EXPECT_TRUE(scene.pick().playRequested());
    EXPECT_EQ(scene.pick().pickedTheme(), ThemeType::BasketBall01);
    EXPECT_TRUE(scene.game->scene().quitRequested()) << "the program goes on to the game scene";
}

// The model the ball shows: the prefab of the skin it stands for.
std::string ModelOfSkin(int id) {
    const BallSkin* skin = DataManager::GetBallSkinByID(id);
    return skin ? skin->prefab : "";
}

std::string ShownModel() {
    BallSelect* select = BallSelect::InstanceOrNull();
    return select ? select->currPrefabName : "(no ball)";
}

TEST(ChangeScene, ThePickedThemesGameShowsTheThemesOwnBall) {
    const struct {
        const char* button;
        ThemeType theme;
        const char* model;  // the model the game's ball shows
    } cases[] = {
        {"FootBall", ThemeType::football01, "Ball_Football_01"},  // the football, not ball 5's plain green
        {"Basketball", ThemeType::BasketBall01, "Ball_BasketBall_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PickScene scene;
        scene.Until(0.6f);
        scene.Tap(c.button);
        scene.Tap("Play");
        ASSERT_TRUE(scene.GoOn()) << "the play button asks for the game scene";
        EXPECT_EQ(scene.game->scene().FindObjectOfType<ChangeScene>(true), nullptr) << "the pick is gone";
        scene.Until(0.2f);
        EXPECT_EQ(ShownModel(), c.model);
        EXPECT_EQ(PlayerPrefsManger::GetBallID(), c.theme == ThemeType::football01 ? 5 : 1)
            << "the stand-in stores nothing";
    }
}

// Without the pick: the theme's ball stands in for the first skin and for the pick's ball of the same
// theme only; any other skin the player chose stays.
TEST(ChangeScene, AThemesBallStandsInOnlyForTheFirstSkinAndThePicksBallOfThatTheme) {
    const struct {
        ThemeType theme;
        int stored;
        const char* themeModel;  // the theme's ball standing in, or null: the stored skin's own model
    } cases[] = {
        {ThemeType::football01, 1, "Ball_Football_01"},
        {ThemeType::football01, 5, "Ball_Football_01"},
        {ThemeType::football01, 9, nullptr},
        {ThemeType::BasketBall01, 1, "Ball_BasketBall_01"},
        {ThemeType::BasketBall01, 5, nullptr},
        {ThemeType::piano, 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ThemeTypeName(c.theme)) + " with ball " + std::to_string(c.stored));
        engine::MemorySettingsStore store;
        engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
        engine::Input input;
        input.SetScreenSize(1080, 1920);
        store.SetInt("PlayerPrefs_CurrBallID", c.stored);
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.theme = c.theme;
        GameInstance game(services);
        while (game.scene().time().frameCount < 3) engine::AppFrame::Run(game.scene(), 1.0f / 60.0f);
        EXPECT_EQ(ShownModel(), c.themeModel ? std::string(c.themeModel) : ModelOfSkin(c.stored));
    }
}

}  // namespace
