/*
 * Each frame this looks for a button to tap and sends at most one tap. An ad on screen stops the
 * search; then come the tip mask, the daily bonus, and last the buttons of the fail, rate and
 * success screens. TryTap notes when a widget was first found tappable and queues the tap once
 * reactionSeconds have passed. A tap starts a cooldown, which also forgets the waits begun for
 * other widgets.
 */
#include "game/bot/BotScreens.h"

#include <string_view>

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

// After a tap the next six LateUpdate calls only count down; the seventh looks at the screens
// again.
constexpr int kTapCooldownFrames = 6;

}  // namespace

const engine::UiCamera* BotScreens::Ui() {
    if (!ui_ || !ui_->gameObject()->activeInHierarchy()) ui_ = scene().FindObjectOfType<engine::UiCamera>();
    return ui_.get();
}

bool BotScreens::TryTap(const char* widget) {
    const engine::UiCamera* ui = Ui();
    engine::Input* input = scene().services().input;
    const std::string_view name(widget);
    if (!ui || !input || !ui->CanTap(name)) {
        // A widget that stops being tappable loses its start time, so its wait begins anew when it
        // comes back.
        if (auto it = seen_.find(name); it != seen_.end()) seen_.erase(it);
        return false;
    }
    const float now = time().unscaledTime;
    auto it = seen_.find(name);
    if (it == seen_.end()) it = seen_.emplace(std::string(name), now).first;
    // Found at 10.0 with a reaction time of 0.5, a widget is tapped in the first frame at or after
    // 10.5.
    if (now - it->second < reactionSeconds) return false;
    seen_.erase(it);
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
        const engine::UiCamera* ui = Ui();
        engine::GameObject* hint = ui ? ui->FindWidgetObject("TipMask/ContinueTip") : nullptr;
        if (hint && hint->activeInHierarchy()) TryTap("TipMask/Mask");
        // Returns even while the hint is hidden, so no button under an open mask is tried.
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
    // Asked before the restart, so the video wins when both waits end in the same frame.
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
