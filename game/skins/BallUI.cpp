/*
 * Runs the skin gallery from opening to closing. Init spawns the cells, subscribes to choices and
 * progress and shows the banner; Hide undoes all three. In between, SelectBall and ValueChange
 * turn broadcasts into calls on the cells, which are found by skin id in ballSkinItemsDic. The
 * back button does not call Hide: it broadcasts a request to close, after the fade if there is
 * one.
 */
#include "game/skins/BallUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/services/AdsController.h"
#include "game/services/FlurryManager.h"
#include "game/skins/BallSkinItem.h"
#include "game/ui/BlackMaskTransit.h"
#include "game/ui/RunLinks.h"
#include "game/ui/UIPool.h"

namespace {

void ShowBanner(bool show) {
    AdsController* ads = AdsController::InstanceOrNull();
    if (!ads) return;
    if (show) {
        ads->ShowBanner();
    } else {
        ads->HideBanner();
    }
}

}  // namespace

void BallUI::Init() {
    BaseUI::Init();
    // SpawnItems adds to this count and Hide does not reset it, so without this line a second
    // opening would add to the first one's total.
    currBallCount = 0;
    SpawnItems();
    Subscribe(true);
    if (uiScrollView) uiScrollView->ResetPosition();
    ShowBanner(true);
}

void BallUI::Subscribe(bool on) {
    // Lets Hide and OnDestroy both unsubscribe: whichever comes second finds nothing to do.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        Messenger::AddListener(ConstantVar::Messenger_ChangeSelectBall, this, &BallUI::SelectBall);
        Messenger::AddListener(ConstantVar::Messenger_BallSkinDataChange, this, &BallUI::ValueChange);
    } else {
        Messenger::RemoveListener(ConstantVar::Messenger_ChangeSelectBall, this, &BallUI::SelectBall);
        Messenger::RemoveListener(ConstantVar::Messenger_BallSkinDataChange, this, &BallUI::ValueChange);
    }
}

void BallUI::SpawnItems() {
    engine::Transform* grid = uiGrid ? uiGrid->transform() : nullptr;
    if (!grid) return;
    const auto& skins = DataManager::GetBallSkinDataDict();
    grid->ReserveChildren(skins.Count());
    for (const auto& [id, skin] : skins) {
        if (Cell(id)) continue;
        engine::GameObject* object = SpawnFromUIPool(ConstantVar::ResourcePath_UI_BallSkinsItem, grid);
        BallSkinItem* cell = object ? object->GetComponent<BallSkinItem>() : nullptr;
        if (!cell) continue;
        object->transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // Has to run before IsGet is read below, since a cell from the pool may still hold the
        // state of its previous skin.
        cell->Init(id);
        ballSkinItemsDic[id] = cell;
        if (cell->IsGet()) currBallCount += 1;
    }
    uiGrid->Reposition();
    // Off and on again, so the scroll view measures the new content.
    if (uiScrollView) {
        uiScrollView->gameObject()->SetActive(false);
        uiScrollView->gameObject()->SetActive(true);
        uiScrollView->ResetPosition();
    }
    UpdateProcessLabel();
}

void BallUI::DespawnItems() {
    for (auto& [id, cell] : ballSkinItemsDic) {
        if (cell) DespawnToUIPool(*cell->gameObject());
    }
    ballSkinItemsDic.clear();
}

void BallUI::UpdateProcessLabel() {
    if (!process) return;
    // The colour tag covers only the unlocked count: 3 of 12 gives "[fff3c3]3[-]/12". The total is
    // the number of cells in the map, so a skin whose cell failed to spawn is not counted.
    process->text = "[fff3c3]" + std::to_string(currBallCount) + "[-]/" +
                    std::to_string(static_cast<int>(ballSkinItemsDic.size()));
}

BallSkinItem* BallUI::Cell(int id) const {
    auto it = ballSkinItemsDic.find(id);
    return it == ballSkinItemsDic.end() ? nullptr : it->second.get();
}

void BallUI::SelectBall(int id) {
    // Relies on the stored choice still being the old one. With 3 stored and 7 tapped, cell 3 is
    // unmarked and cell 7 marked, and only then does OnClick store 7.
    if (BallSkinItem* previous = Cell(PlayerPrefsManger::GetBallID())) previous->UnSelectItem();
    if (BallSkinItem* chosen = Cell(id)) chosen->SelectItem();
}

void BallUI::ValueChange(int id, BallData data) {
    BallSkinItem* cell = Cell(id);
    if (!cell || cell->IsGet()) return;
    cell->ValueChange(id, data);
    // The cell was locked before the call, so if it is unlocked now, this message did it. The
    // count thus rises once per unlock and not on mere progress.
    if (!cell->IsGet()) return;
    currBallCount += 1;
    UpdateProcessLabel();
}

void BallUI::ClickHideBtn() {
    BlackMaskTransit* fade = BlackMaskTransit::InstanceOrNull();
    // A second press while the fade already runs closes nothing twice.
    if (fade && fade->IsRunning()) return;
    PlayButtonSound();
    if (fade) {
        // The fade calls back later, when the gallery may be gone, so it holds a Ref to test and
        // not a bare this.
        fade->StartCor([ui = engine::Ref<BallUI>(this)] {
            if (ui) ui->HideWindow();
        });
    } else {
        HideWindow();
    }
    // Takes the banner away at the press, without waiting for the fade. Hide does it again for
    // closings that do not come through this button.
    ShowBanner(false);
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "BallUIBack");
}

bool BallUI::OnBackKey() {
    ClickHideBtn();
    // Returned even when a running fade made ClickHideBtn do nothing.
    return true;
}

void BallUI::HideWindow() {
    Messenger::Broadcast(ConstantVar::Messenger_HideWindow);
}

void BallUI::Hide() {
    BaseUI::Hide();
    // Comes before the cells go back to the pool, so no broadcast can reach the gallery while it
    // is giving them up.
    Subscribe(false);
    DespawnItems();
    ShowBanner(false);
}

void BallUI::OnDestroy() {
    Subscribe(false);
}
