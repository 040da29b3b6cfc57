#include "game/scene/TouchSurface.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/tower/PlatformControl.h"

void TouchSurface::Update() {
    const engine::Input* input = scene().services().input;
    PlatformControl* target = control.get();
    if (!input || !target) return;
    for (int i = 0; i < input->touchCount(); ++i) {
        const engine::Touch& touch = input->GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                target->OnPress(true, touch.fingerId);
                break;
            case engine::TouchPhase::Moved:
                target->OnDrag(touch.deltaPosition, touch.fingerId);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                target->OnPress(false, touch.fingerId);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}
