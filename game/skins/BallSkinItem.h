#pragma once
// BallSkinItem: one cell of the skin gallery, spawned from "Pool_UI". It shows the skin's picture, its
// type and condition texts in the colour of its first condition, a progress bar while the skin is locked,
// and whether it is the chosen skin (gold look, check mark, the picture raised). Tapping an unlocked cell
// that is not chosen chooses its skin; a locked cell has no collider and takes no taps.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTouch.h"
#include "game/core/BallData.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
class TweenPosition;
}  // namespace engine

class BallSkinItem : public engine::Behaviour, public engine::UiTouchHandler {
    ENGINE_COMPONENT(BallSkinItem)

    static constexpr const char* mBgSelectName = "xuanQiu_bg_02";
    static constexpr const char* mBgUnselectName = "xuanQiu_bg_01";
    static constexpr const char* mBgUnGetName = "xuanQiu_bg_03";
    static constexpr const char* introBgSelectName = "xuanQiu_btn_02";
    static constexpr const char* introBgUnSelectName = "xuanQiu_btn_01";
    static constexpr const char* itemBgSelectName = "diZuoi01";
    static constexpr const char* itemBgUnSelectName = "diZuoi02";
    static constexpr char sep = '|';
    static constexpr float IconSide = 70.0f;
    static constexpr float LockedIconAlpha = 0.85f;
    // The longest line of a condition text before it wraps.
    static constexpr int ConditionLineChars = 17;

    // Indexed by the first condition kind minus 1: levels, story best, days, endless best.
    static std::array<engine::Color, 4> conditionColor();

    // Scene references (the cell prefab).
    engine::Ref<engine::Sprite> mBg;
    engine::Ref<engine::Sprite> itemSprite;
    engine::Ref<engine::Slider> processSlider;
    engine::Ref<engine::Label> introLabel_Type;
    engine::Ref<engine::Label> introLabel_Condition;
    engine::Ref<engine::GameObject> equipIcon;
    engine::Ref<engine::TweenPosition> tp;
    engine::Ref<engine::Sprite> introBg;
    engine::Ref<engine::Sprite> itemBg;
    engine::Ref<engine::GameObject> lockIcon;  // over the picture of a locked skin

    bool IsGet() const { return isGet; }
    int Id() const { return id; }
    bool IsSelect() const { return isSelect; }

    void Init(int id);
    void OnClick(const engine::UiTouch& touch) override;
    // The skin's progress changed while the gallery is open: a completed skin turns unlocked.
    void ValueChange(int id, BallData data);
    void GetItem();
    void SelectItem();
    void UnSelectItem();
    void Hide() {}

    // `text` broken at spaces into lines of at most `lineChars` characters where it can be.
    static std::string WrapText(const std::string& text, int lineChars);

private:
    void SetCollider(bool on);

    bool isGet = false;
    int id = 0;
    bool isSelect = false;
};
