#pragma once
// SimulatedCalendar: the wall clock of a headless run. It starts at a fixed moment and moves on with the
// run's real time (its frames), so a run is the same every time; a scripted "date" line sets it, as a
// player sets the phone's clock, forwards across midnight or back.
#include <cstdint>

#include "engine/core/Behaviour.h"

class SimulatedCalendar : public engine::Behaviour {
    ENGINE_COMPONENT(SimulatedCalendar)

    // 2019-03-05 12:00:00 UTC: where the calendar starts.
    static constexpr int64_t kEpoch = 1551787200;

    // Seconds since the epoch now.
    int64_t Now() const;
    // From now on the clock reads `secondsSinceEpoch` and moves on from there.
    void Set(int64_t secondsSinceEpoch);

    void Update() override;

private:
    int64_t shift_ = 0;
};
