/*
 * Drives one mask sprite through a timed fade, with the callback at its midpoint. StartCor
 * launches a per-frame routine that owns its timer and phase, and each step goes through SetMask,
 * which sets the touch collider and the alpha together.
 */
#include "game/ui/BlackMaskTransit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Sprite.h"

void BlackMaskTransit::Awake() {
    MSingleton<BlackMaskTransit>::Awake();
    SetMask(false, 0.0f);
}

void BlackMaskTransit::SetMask(bool blocking, float alpha) {
    if (!blackMask) return;
    blackMask->colliderEnabled = blocking;
    blackMask->SetAlpha(alpha);
}

void BlackMaskTransit::StartCor(std::function<void()> callback) {
    // A new call drops the running fade, and with it a callback that has not run yet.
    if (routine_) StopRoutine(routine_);
    SetMask(true, 0.01f);
    struct Fade {
        float timer = 0.0f;
        bool darkening = true;
    };
    routine_ = StartRoutine([this, fade = Fade{}, callback = std::move(callback)]() mutable {
        fade.timer += time().deltaTime;
        if (fade.timer > HalfSeconds) {
            if (fade.darkening) {
                fade.darkening = false;
                fade.timer = 0.0f;
                SetMask(true, 1.0f);
                if (callback) callback();
                return engine::Wait::NextFrame();
            }
            SetMask(false, 0.0f);
            // Clearing the handle is what makes IsRunning false again.
            routine_ = {};
            return engine::Wait::Done();
        }
        const float t = std::clamp(fade.timer / HalfSeconds, 0.0f, 1.0f);
        SetMask(true, fade.darkening ? t : 1.0f - t);
        return engine::Wait::NextFrame();
    });
}
