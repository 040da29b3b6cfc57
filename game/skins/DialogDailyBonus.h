#pragma once
// DialogDailyBonus: the seven-day login reward. Seven day tiles in two columns (the seventh centred
// below), today's lit, the days collected and those to come drawn differently, and the coin balance.
// Tapping today's tile adds its coins and records the day with the host's bonus counter; every tap
// (today's tile, another tile, the close button) closes the dialog. Made on each show, destroyed after.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/skins/brisel/Dialog.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

class DialogDailyBonus : public Brisel::Dialog {
    ENGINE_COMPONENT(DialogDailyBonus)

    static constexpr int BONUS_ITEM_COUNT = 7;
    static constexpr int CloseButtonId = 100;
    static constexpr std::array<int, BONUS_ITEM_COUNT> dailyReward{100, 125, 150, 175, 205, 235, 300};
    static constexpr const char* ResourcePath = "BriselHelper/dialogDailyBonus";
    static constexpr const char* bgYesterday = "beijing2";
    static constexpr const char* bgToday = "beijing1";
    static constexpr const char* bgTomorrow = "beijing0";

    // Scene references (the dialog prefab).
    engine::Ref<engine::Transform> itemRoot;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::GameObject> bonusItemPrefab;
    engine::Ref<engine::Label> coinsLabel;  // the balance
    engine::Ref<engine::Label> hintLabel;
    engine::Ref<engine::Label> titleLabel;  // its caption is the game language's

    std::array<engine::Ref<engine::Transform>, BONUS_ITEM_COUNT> buttonBonus;
    std::array<engine::Ref<engine::GameObject>, BONUS_ITEM_COUNT> lightArray;
    int bonusIndex = -1;

    void OnAwakeInit() override;
    void OnShowWindow(const Brisel::WindowCoreData& data) override;
    void OnButtonClick(const std::string& buttonName, int buttonId) override;
    // The window-id table's number of the rating dialog; the manager keys windows by it, so it only has to
    // be unique among the shown windows.
    int Key() const override { return static_cast<int>(Brisel::WindowID::Dialog_Rating); }

    void Init();
    // The object name of tile `i` (0 to 6): "BonusTile1" to "BonusTile7", for taps by name.
    static std::string TileName(int i) { return "BonusTile" + std::to_string(i + 1); }
    // Whether the tiles were made (seven of them).
    bool HasTiles() const;

private:
    void SetTileSprite(int i, const char* sprite);
    void ShowCoins();
};
