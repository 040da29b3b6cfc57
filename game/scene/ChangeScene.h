#pragma once
// ChangeScene: the theme pick scene's controller: two theme buttons (basketball, football), each showing
// its background and choosing the ball that goes with it, and a play button that asks for the game scene
// in the picked theme. When the scene starts it stores skins 1 to 5 as won, chooses ball 1 and, from
// 0.1 s on, tells the host every 2 s to take its loading cover away.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/theme/SportThemeScene.h"
#include "game/theme/ThemeType.h"

namespace engine {
class GameObject;
}

class ChangeScene : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeScene)

public:
    static constexpr int kStoredSkins = 5;
    static constexpr int kBasketballBall = kBasketballPickedBall;
    static constexpr int kFootballBall = kFootballPickedBall;

    engine::Ref<engine::GameObject> basketballBg;
    engine::Ref<engine::GameObject> footballBg;

    void Start() override;
    void ClickBasketball();
    void ClickFootBall();
    // Asks the program for the game scene, in the theme picked last, once this frame is over.
    void ClickPlay();

    ThemeType pickedTheme() const { return pickedTheme_; }
    bool playRequested() const { return playRequested_; }

private:
    void HideFakeLoading();

    ThemeType pickedTheme_ = ThemeType::BasketBall01;
    bool playRequested_ = false;
};
