#pragma once
// DailyBonusOpener: decides when the daily bonus dialog opens, since nothing else does: at the first run
// start of a day on which the host's bonus counter says a bonus is due, so it greets the player before
// the first touch of that run. Dismissed without collecting, it waits for the next day (or the next
// launch) rather than coming back at every restart.
#include <cstdint>

#include "engine/core/Behaviour.h"

class DailyBonusOpener : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusOpener)

    void Awake() override;
    void OnDestroy() override;
    // "Messenger_StartGame".
    void StartGame();

private:
    int64_t shownDay_ = -1;  // the server's day number the dialog last opened on
};
