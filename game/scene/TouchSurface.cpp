/*
 * Routes each frame's touches either to the UI or to the tower's control. The choice is made when
 * a finger goes down and holds until it comes up, so a finger that starts on the tower keeps
 * turning it even when it slides over a button. The list of UI fingers carries that choice from
 * frame to frame.
 */
#include "game/scene/TouchSurface.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCamera.h"
#include "game/tower/PlatformControl.h"

bool TouchSurface::OnUi(const engine::Vector2& screen) const {
    const engine::UiCamera* ui = scene().FindObjectOfType<engine::UiCamera>();
    return ui && ui->Raycast(screen) != nullptr;
}

void TouchSurface::Update() {
    const engine::Input* input = scene().services().input;
    PlatformControl* target = control.get();
    if (!input || !target) return;
    for (int i = 0; i < input->touchCount(); ++i) {
        const engine::Touch& touch = input->GetTouch(i);
        auto ui = std::find(uiFingers_.begin(), uiFingers_.end(), touch.fingerId);
        if (touch.phase == engine::TouchPhase::Began && ui == uiFingers_.end() && OnUi(touch.position)) {
            uiFingers_.push_back(touch.fingerId);
            continue;
        }
        if (ui != uiFingers_.end()) {
            // Dropping the finger when it lifts matters because a later touch with the same id
            // would otherwise be ignored.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
                uiFingers_.erase(ui);
            continue;
        }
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
