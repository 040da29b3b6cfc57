/*
 * Each theme click swaps the backgrounds, stores the matching ball id in the prefs and remembers
 * the theme. The play click only raises a flag and asks the scene to quit; GameInstance::NextScene
 * then reads the flag and the theme.
 */
#include "game/scene/ChangeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/BallData.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/services/Platform.h"

void ChangeScene::Start() {
    for (int id = 1; id <= kStoredSkins; ++id) PlayerPrefsManger::SetBallData(id, BallData{0, true});
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, 1);
    PlayerPrefsManger::SetBallID(1);
    // The calls come at 0.1 s, 2.1 s, 4.1 s and so on.
    InvokeRepeating("HideFakeLoading", 0.1f, 2.0f, &ChangeScene::HideFakeLoading);
}

void ChangeScene::HideFakeLoading() {
    Platform::HideFakeLoading();
}

void ChangeScene::ClickBasketball() {
    // An unset background is skipped, but the ball and theme are still taken.
    if (basketballBg) basketballBg->SetActive(true);
    if (footballBg) footballBg->SetActive(false);
    PlayerPrefsManger::SetBallID(kBasketballBall);
    pickedTheme_ = ThemeType::BasketBall01;
}

void ChangeScene::ClickFootBall() {
    if (footballBg) footballBg->SetActive(true);
    if (basketballBg) basketballBg->SetActive(false);
    PlayerPrefsManger::SetBallID(kFootballBall);
    pickedTheme_ = ThemeType::football01;
}

void ChangeScene::ClickPlay() {
    playRequested_ = true;
    scene().RequestQuit();
}
