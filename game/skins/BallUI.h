#pragma once
// BallUI: the skin gallery, a window over the HUD opened behind the black fade. It fills a scrolling grid
// with one BallSkinItem per skin of the table (spawned from "Pool_UI" on every opening, returned on every
// close), shows how many skins are unlocked, follows choices and unlocks while open, and closes with its
// back button or the back key behind the fade again. The banner ad shows while it is open.
#include <map>

#include "engine/core/Ref.h"
#include "game/core/BallData.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
}  // namespace engine
class BallSkinItem;

class BallUI : public BaseUI {
    ENGINE_COMPONENT(BallUI)

    engine::Ref<engine::Grid> uiGrid;
    engine::Ref<engine::ScrollView> uiScrollView;
    engine::Ref<engine::Label> process;

    std::map<int, engine::Ref<BallSkinItem>> ballSkinItemsDic;
    int currBallCount = 0;

    void Init() override;
    void Hide() override;
    void Freeze() override {}
    bool OnBackKey() override;
    void OnDestroy() override;

    // The back button.
    void ClickHideBtn();
    void HideWindow();
    // "Messenger_ChangeSelectBall": unmark the stored choice, mark `id`.
    void SelectBall(int id);
    // "Messenger_BallSkinDataChange": a locked cell whose skin completed turns unlocked.
    void ValueChange(int id, BallData data);
    void SpawnItems();
    void DespawnItems();
    void UpdateProcessLabel();

private:
    void Subscribe(bool on);
    BallSkinItem* Cell(int id) const;

    bool subscribed_ = false;
};
