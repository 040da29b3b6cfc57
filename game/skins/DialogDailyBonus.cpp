/*
 * Fills the bonus dialog, draws its tiles from the host's bonus counter and pays out today's
 * reward. OnAwakeInit makes the tiles and registers each under its index; Init runs on every show
 * and turns the counter into bonusIndex, which is -1 when nothing is due. OnButtonClick compares
 * the tapped id with that same index, so tile ids, reward entries and bonusIndex must all count
 * from 0 to 6.
 */
#include "game/skins/DialogDailyBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/services/Platform.h"
#include "game/skins/brisel/BriselPref.h"
#include "game/ui/RunLinks.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

namespace {

// Even indices go left, odd ones right, and each pair shares a row 140 units below the last. Tile
// 3 lands at (100, 40); tile 6 is alone in its row and centred at (0, -240).
engine::Vector3 TilePosition(int i) {
    const float x = i == 6 ? 0.0f : i % 2 == 0 ? -100.0f : 100.0f;
    return {x, 180.0f - static_cast<float>(i / 2) * 140.0f, 0.0f};
}

// Gives null both when the path is missing and when the child lacks the widget, so callers skip
// that part of a tile.
template <class T>
T* ChildWidget(engine::Transform& tile, std::string_view path) {
    engine::Transform* child = tile.Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

bool DialogDailyBonus::HasTiles() const {
    for (const auto& tile : buttonBonus) {
        if (!tile) return false;
    }
    return true;
}

void DialogDailyBonus::OnAwakeInit() {
    // Each show builds a fresh dialog, so bonusIndex and a disabled tile button do not carry over
    // to the next one.
    windowData.destroyAfterHide = true;
    RegisterButton(buttonClose.get(), CloseButtonId);
    if (titleLabel) titleLabel->text = Lang::Get(Captions::BonusTitle);
    // Tiles are made only if at least one reference is unset; a full set is kept and just filled
    // in below.
    if (!HasTiles() && bonusItemPrefab && itemRoot) {
        for (int i = 0; i < BONUS_ITEM_COUNT; ++i) {
            engine::GameObject* tile = scene().Instantiate(*bonusItemPrefab, itemRoot.get());
            tile->SetName(TileName(i));
            tile->SetActive(true);
            tile->transform()->SetLocalPosition(TilePosition(i));
            tile->transform()->SetLocalScale(engine::Vector3(1.0f));
            buttonBonus[static_cast<size_t>(i)] = tile->transform();
            // The light belongs to the tile being replaced, so it is cleared here and looked up
            // again in the loop below.
            lightArray[static_cast<size_t>(i)] = {};
        }
    }
    for (int i = 0; i < BONUS_ITEM_COUNT; ++i) {
        engine::Transform* tile = buttonBonus[static_cast<size_t>(i)].get();
        if (!tile) continue;
        if (auto* count = ChildWidget<engine::Label>(*tile, "count"))
            count->text = std::to_string(dailyReward[static_cast<size_t>(i)]);
        if (auto* day = ChildWidget<engine::Label>(*tile, "day/Label"))
            day->text = Lang::Get(Captions::BonusDay, i + 1);
        if (auto* image = ChildWidget<engine::Sprite>(*tile, "image")) {
            image->spriteName = "jinbi" + std::to_string(i + 1);
            image->MakePixelPerfect();
        }
        // The tile's index is its button id. The close button's 100 lies outside 0 to 6 and cannot
        // be taken for a tile.
        RegisterButton(tile->gameObject(), i);
        if (engine::Transform* light = tile->Find("light"))
            lightArray[static_cast<size_t>(i)] = light->gameObject();
    }
}

void DialogDailyBonus::OnShowWindow(const Brisel::WindowCoreData& data) {
    Dialog::OnShowWindow(data);
    Init();
}

void DialogDailyBonus::SetTileSprite(int i, const char* sprite) {
    engine::Transform* tile = buttonBonus[static_cast<size_t>(i)].get();
    if (!tile) return;
    if (auto* bg = tile->gameObject()->GetComponent<engine::Sprite>()) {
        bg->spriteName = sprite;
        bg->MakePixelPerfect();
    }
    if (auto* button = tile->gameObject()->GetComponent<engine::Button>()) {
        // The button keeps a sprite name for each state, so these change together with the
        // background.
        button->normalSprite = button->pressedSprite = button->disabledSprite = sprite;
    }
}

void DialogDailyBonus::Init() {
    bonusIndex = Platform::GetBonusCount();
    engine::Log::Info("---bonus dialog init: " + std::to_string(bonusIndex));
    if (bonusIndex == -1) {
        const int got = Platform::GetBonusAlreadyGot();
        for (int i = 0; i < BONUS_ITEM_COUNT; ++i) {
            // Nothing collected yet (-1) leaves every tile to come.
            SetTileSprite(i, got >= 0 && i <= got % BONUS_ITEM_COUNT ? bgYesterday : bgTomorrow);
        }
    } else {
        // The counter may run past a week. A count of 9 becomes 2: tiles 0 and 1 are drawn as
        // collected, tile 2 as today's, the rest as to come.
        bonusIndex %= BONUS_ITEM_COUNT;
        for (int i = 0; i < BONUS_ITEM_COUNT; ++i)
            SetTileSprite(i, i == bonusIndex ? bgToday : i < bonusIndex ? bgYesterday : bgTomorrow);
    }
    for (int i = 0; i < BONUS_ITEM_COUNT; ++i) {
        // With bonusIndex at -1 no tile matches, so all lights go out.
        if (const auto& light = lightArray[static_cast<size_t>(i)]) light->SetActive(i == bonusIndex);
    }
    if (hintLabel) hintLabel->text = Lang::Get(bonusIndex >= 0 ? Captions::BonusHint : Captions::BonusDone);
    ShowCoins();
}

void DialogDailyBonus::ShowCoins() {
    if (coinsLabel) coinsLabel->text = std::to_string(BriselPref::GetCoins());
}

void DialogDailyBonus::OnButtonClick(const std::string& /*buttonName*/, int buttonId) {
    if (!Enable) return;
    PlayButtonSound();
    // Only today's tile pays. Its button is disabled first, then the coins are added and the
    // host's counter is moved on, and the balance is redrawn before the dialog starts to close.
    if (buttonId != CloseButtonId && buttonId == bonusIndex && bonusIndex >= 0 &&
        bonusIndex < BONUS_ITEM_COUNT) {
        if (engine::Transform* tile = buttonBonus[static_cast<size_t>(bonusIndex)].get()) {
            if (auto* button = tile->gameObject()->GetComponent<engine::Button>())
                button->SetIsEnabled(false);
        }
        BriselPref::AddCoins(dailyReward[static_cast<size_t>(bonusIndex % BONUS_ITEM_COUNT)]);
        Platform::SetBonusCount();
        ShowCoins();
    }
    Dismiss();
}
