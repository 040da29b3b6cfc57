#include "game/bot/BotScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCamera.h"
#include "game/services/Host.h"
#include "game/services/Platform.h"
#include "game/skins/DialogDailyBonus.h"
#include "game/skins/brisel/UIManagerBase.h"
#include "game/ui/TipMask.h"

namespace {

constexpr int kTapCooldownFrames = 6;

}  // namespace

bool BotScreens::TryTap(const char* widget) {
    const engine::UiCamera* ui = scene().FindObjectOfType<engine::UiCamera>();
    engine::Input* input = scene().services().input;
    if (!ui || !input || !ui->CanTap(widget)) {
        seen_.erase(widget);
        return false;
    }
    const float now = time().unscaledTime;
    const float since = seen_.try_emplace(widget, now).first->second;
    if (now - since < reactionSeconds) return false;
    seen_.erase(widget);
    input->Queue(engine::InputEvent::MakeTap(widget));
    cooldown_ = kTapCooldownFrames;
    return true;
}

void BotScreens::LateUpdate() {
    if (cooldown_ > 0) {
        --cooldown_;
        seen_.clear();
        return;
    }
    // A video or an interstitial on screen: it ends by itself.
    const Host* host = Platform::BoundHost();
    if (host && !host->Showing().empty()) return;
    if (TipMask* tip = TipMask::InstanceOrNull(); tip && tip->GetIsOpen()) {
        const engine::UiCamera* ui = scene().FindObjectOfType<engine::UiCamera>();
        engine::GameObject* hint = ui ? ui->FindWidgetObject("TipMask/ContinueTip") : nullptr;
        if (hint && hint->activeInHierarchy()) TryTap("TipMask/Mask");
        return;
    }
    // The daily bonus greets the first run of a day: collect today's coins, or close it when none are due.
    if (const auto* windows = Brisel::UIManagerBase::InstanceOrNull()) {
        auto* bonus = dynamic_cast<DialogDailyBonus*>(windows->TopDialog());
        if (bonus && bonus->Enable) {
            if (bonus->bonusIndex >= 0) {
                TryTap(DialogDailyBonus::TileName(bonus->bonusIndex).c_str());
            } else {
                TryTap("BonusCloseBtn");
            }
            return;
        }
    }
    if (continueMode == Continue::Always && TryTap("ContinueBtn")) {
        ++videos;
        return;
    }
    if (TryTap("RestartBtn")) {
        ++restarts;
        return;
    }
    if (TryTap("RateCloseBtn")) return;
    if (nextLevel && TryTap("NextLevelBtn")) ++nextLevels;
}
