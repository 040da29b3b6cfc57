/*
 * Listens for run starts and asks the window manager for the bonus dialog, at most once per server
 * day.
 */
#include "game/skins/DailyBonusOpener.h"

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/Platform.h"
#include "game/skins/DialogDailyBonus.h"
#include "game/skins/brisel/UIManagerBase.h"

void DailyBonusOpener::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &DailyBonusOpener::StartGame);
}

void DailyBonusOpener::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &DailyBonusOpener::StartGame);
}

void DailyBonusOpener::StartGame() {
    if (Platform::GetBonusCount() == -1) return;
    // Whole days of 86400 seconds: second 86399 is still day 0, second 86400 is day 1.
    const int64_t day = Platform::GetServerTime() / 86400;
    if (day == shownDay_) return;
    Brisel::UIManagerBase* windows = Brisel::UIManagerBase::InstanceOrNull();
    if (!windows) return;
    // The day is noted only when a window was really shown, so a failed attempt is repeated at the
    // next run start.
    if (windows->ShowWindowByPath(DialogDailyBonus::ResourcePath)) shownDay_ = day;
}
