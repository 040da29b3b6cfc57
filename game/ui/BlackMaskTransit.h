#pragma once
// BlackMaskTransit: fades the screen to black in 0.35 s, runs a callback at full black, and fades back in
// 0.35 s; touches are swallowed all the while. The HUD's skin button opens the gallery behind it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/core/Singletons.h"

namespace engine {
class Sprite;
}

class BlackMaskTransit : public MSingleton<BlackMaskTransit> {
    ENGINE_COMPONENT(BlackMaskTransit)

    static constexpr float HalfSeconds = 0.35f;

    engine::Ref<engine::Sprite> blackMask;

    void Awake() override;
    // `callback` runs once, at full black.
    void StartCor(std::function<void()> callback);
    bool IsRunning() const { return static_cast<bool>(routine_); }

private:
    void SetMask(bool blocking, float alpha);
    engine::RoutineHandle routine_;
};
