#pragma once
// BallStateUI: the detail of one skin (its picture, description and progress), a queue screen over the
// gallery. It opens on "Messenger_OpenBallState" and fills in on "Messenger_InitBallState"; nothing in
// the game sends either yet, so it waits for a sender.
#include "engine/core/Ref.h"
#include "game/core/BallData.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class BallStateUI : public BaseUI {
    ENGINE_COMPONENT(BallStateUI)

    int currID = 0;
    engine::Ref<engine::Sprite> ballUISprite;
    engine::Ref<engine::Label> desc;
    engine::Ref<engine::Label> process;

    void Init() override;
    void Hide() override;
    void OnDestroy() override;
    // "Messenger_InitBallState": shows skin `id`.
    void InitUI(int id);
    // "Messenger_BallSkinDataChange": the shown skin's progress.
    void ValueChange(int id, BallData data);
    // The OK button.
    void ClickOKBtn();

private:
    void ShowProcess(int progress);
    void ListenToChanges(bool on);

    bool initSubscribed_ = false;
    bool changeSubscribed_ = false;
};
