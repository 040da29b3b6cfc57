/*
 * Shows one skin's picture, description and progress, and follows that progress while it changes.
 * Init subscribes to the message that names the skin; InitUI then fills the screen and starts
 * listening for progress. Each of the two subscriptions has a flag, so it is neither added nor
 * removed twice.
 */
#include "game/skins/BallStateUI.h"

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/ui/RunLinks.h"

void BallStateUI::Init() {
    BaseUI::Init();
    if (!initSubscribed_)
        Messenger::AddListener(ConstantVar::Messenger_InitBallState, this, &BallStateUI::InitUI);
    initSubscribed_ = true;
}

void BallStateUI::Hide() {
    BaseUI::Hide();
    if (initSubscribed_)
        Messenger::RemoveListener(ConstantVar::Messenger_InitBallState, this, &BallStateUI::InitUI);
    initSubscribed_ = false;
}

void BallStateUI::OnDestroy() {
    // Both listeners point at this object, so neither may stay registered once it is destroyed.
    if (initSubscribed_)
        Messenger::RemoveListener(ConstantVar::Messenger_InitBallState, this, &BallStateUI::InitUI);
    initSubscribed_ = false;
    ListenToChanges(false);
}

void BallStateUI::ListenToChanges(bool on) {
    if (on == changeSubscribed_) return;
    changeSubscribed_ = on;
    if (on) {
        Messenger::AddListener(ConstantVar::Messenger_BallSkinDataChange, this, &BallStateUI::ValueChange);
    } else {
        Messenger::RemoveListener(ConstantVar::Messenger_BallSkinDataChange, this, &BallStateUI::ValueChange);
    }
}

void BallStateUI::ShowProcess(int progress) {
    const BallSkin* skin = DataManager::GetBallSkinByID(currID);
    if (process) process->text = std::to_string(progress) + "/" + std::to_string(skin ? skin->value : 0);
}

void BallStateUI::InitUI(int id) {
    // Must be set before ShowProcess, which looks up the goal by currID. An unknown id leaves the
    // picture and description as they were and shows a goal of 0.
    currID = id;
    if (const BallSkin* skin = DataManager::GetBallSkinByID(id)) {
        if (ballUISprite) ballUISprite->spriteName = skin->icon;
        if (desc) desc->text = skin->desc;
    }
    ShowProcess(PlayerPrefsManger::GetBallData(id).process);
    // InitUI may run again for another skin; ListenToChanges then returns early and the single
    // subscription remains.
    ListenToChanges(true);
}

void BallStateUI::ValueChange(int id, BallData data) {
    if (id == currID) ShowProcess(data.process);
}

void BallStateUI::ClickOKBtn() {
    PlayButtonSound();
    ListenToChanges(false);
    Messenger::Broadcast(ConstantVar::Messenger_HideQueue);
}
