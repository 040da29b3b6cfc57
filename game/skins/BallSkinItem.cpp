/*
 * Fills one gallery cell from the skin table and the player's stored data, then keeps its look in
 * step with unlocking and choosing. Init sets up the cell and has to come first; later ValueChange
 * leads to GetItem when the skin completes, and SelectItem and UnSelectItem switch the chosen
 * look. A tap does not restyle the cell directly: OnClick broadcasts the choice, and the gallery
 * calls back into the old and the new cell. The flags isGet and isSelect decide which taps and
 * changes still count.
 */
#include "game/skins/BallSkinItem.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/services/FlurryManager.h"
#include "game/ui/RunLinks.h"

namespace {

engine::Color Opaque(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, const char* name) {
    if (sprite) sprite->spriteName = name;
}

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

std::array<engine::Color, 4> BallSkinItem::conditionColor() {
    return {Opaque(254, 236, 116), Opaque(255, 255, 255), Opaque(116, 230, 254), Opaque(0, 165, 237)};
}

// Fills each line with words until the next would overrun it. With 17, "Reach level 20 in story"
// breaks after "in": that line has exactly 17 characters, and "story" would make it 23. A longer
// single word stays whole on its own line. Runs of spaces and line breaks in the input become one
// space, and length is counted in bytes, so an accented UTF-8 letter counts more than once.
std::string BallSkinItem::WrapText(const std::string& text, int lineChars) {
    std::istringstream words(text);
    std::string out, line, word;
    while (words >> word) {
        // The 1 is the joining space. Testing for an empty line first keeps an overlong word from
        // leaving a blank line before it.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > lineChars) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

void BallSkinItem::SetCollider(bool on) {
    if (mBg) mBg->colliderEnabled = on;
}

// Cells come from a pool and may have shown another skin, so the lock, slider, collider and check
// mark are set for both cases, not just switched on.
void BallSkinItem::Init(int skinId) {
    const BallSkin* skin = DataManager::GetBallSkinByID(skinId);
    const BallData data = PlayerPrefsManger::GetBallData(skinId);
    const bool chosen = PlayerPrefsManger::GetBallID() == skinId;
    id = skinId;
    isGet = data.isCompleted;
    // Scripts and the bot find a cell by its skin: "tap BallUI/Skin7".
    gameObject()->SetName("Skin" + std::to_string(skinId));

    SetSprite(mBg, chosen ? mBgSelectName : isGet ? mBgUnselectName : mBgUnGetName);
    if (itemSprite && skin) {
        itemSprite->spriteName = skin->icon;
        itemSprite->MakePixelPerfect();
        const engine::Vector2 size = itemSprite->Size();
        const float larger = std::max(size.x, size.y);
        // Scales the larger side to IconSide and keeps the proportions: 140 by 100 gets the factor
        // 0.5 and becomes 70 by 50. A picture without size is left alone, which avoids a division
        // by zero.
        if (larger > 0.0f) itemSprite->SetSize(size * (IconSide / larger));
        itemSprite->SetAlpha(isGet ? 1.0f : LockedIconAlpha);
    }
    Show(lockIcon, !isGet);
    if (processSlider) {
        processSlider->gameObject()->SetActive(!isGet);
        const int value = skin ? skin->value : 0;
        // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A
        // missing skin or a goal of 0 leaves the bar empty.
        processSlider->SetValue(value > 0 ? static_cast<float>(data.process) / static_cast<float>(value)
                                          : 0.0f);
    }

    std::string type, condition;
    if (skin) {
        // "Story|Clear 10 levels" splits into the type "Story" and the condition "Clear 10
        // levels". Without a separator the whole text is the type and the condition stays empty.
        const size_t cut = skin->desc.find(sep);
        type = skin->desc.substr(0, cut);
        if (cut != std::string::npos) condition = skin->desc.substr(cut + 1);
    }
    if (introLabel_Type) introLabel_Type->text = type;
    if (introLabel_Condition) introLabel_Condition->text = WrapText(condition, ConditionLineChars);
    const std::vector<BallSkin::Enum_Condition> kinds =
        skin ? skin->GetConditions() : std::vector<BallSkin::Enum_Condition>{};
    // Kinds count from 1, colours from 0, so kind 3 takes colour 2. A skin without conditions
    // takes the first colour.
    const int colour = kinds.empty() ? 0 : static_cast<int>(kinds.front()) - 1;
    // A kind without a colour (z) keeps the texts' own colour.
    if (colour >= 0 && colour < 4) {
        if (introLabel_Type) introLabel_Type->color = conditionColor()[static_cast<size_t>(colour)];
        if (introLabel_Condition) introLabel_Condition->color = conditionColor()[static_cast<size_t>(colour)];
    }

    SetCollider(isGet);
    isSelect = chosen;
    Show(equipIcon, chosen);
    SetSprite(introBg, chosen ? introBgSelectName : introBgUnSelectName);
    // The chosen skin's picture stands raised, where its hop ends; the others rest at the start.
    if (tp) {
        // Stopped before the picture is placed, so that a running hop cannot move it away again.
        tp->SetEnabled(false);
        tp->transform()->SetLocalPosition(chosen ? tp->to : tp->from);
    }
}

void BallSkinItem::OnClick(const engine::UiTouch& /*touch*/) {
    if (!isGet || isSelect) return;
    PlayButtonSound();
    // Before the store: the gallery reads the stored choice to find the cell to unmark.
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, id);
    PlayerPrefsManger::SetBallID(id);
}

void BallSkinItem::ValueChange(int skinId, BallData data) {
    // Passes only the change from locked to completed for this cell's own skin, so a repeated
    // message does not unlock it again.
    if (skinId != id || isGet || !data.isCompleted) return;
    GetItem();
}

// Gives the cell its unlocked but unchosen look. Unlocking does not choose the skin, so isSelect
// and the check mark stay as they are.
void BallSkinItem::GetItem() {
    isGet = true;
    SetSprite(mBg, mBgUnselectName);
    SetSprite(introBg, introBgUnSelectName);
    if (processSlider) processSlider->gameObject()->SetActive(false);
    if (itemSprite) itemSprite->SetAlpha(1.0f);
    Show(lockIcon, false);
    SetCollider(true);
}

void BallSkinItem::SelectItem() {
    isSelect = true;
    SetSprite(mBg, mBgSelectName);
    SetSprite(introBg, introBgSelectName);
    Show(equipIcon, true);
    if (tp) {
        tp->SetEnabled(false);
        // Rewound while disabled, so each choice plays the hop from its start, even if an earlier
        // one left the tween at its end.
        tp->ResetToBeginning();
        tp->SetEnabled(true);
        tp->PlayForward();
    }
    // Recorded here and not in Init, so opening the gallery with a skin already chosen does not
    // count as a choice.
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_SelectBall, std::to_string(id));
}

void BallSkinItem::UnSelectItem() {
    isSelect = false;
    SetSprite(mBg, mBgUnselectName);
    SetSprite(introBg, introBgUnSelectName);
    Show(equipIcon, false);
    if (tp) {
        tp->SetEnabled(false);
        tp->ResetToBeginning();
        tp->transform()->SetLocalPosition(tp->from);
    }
}
