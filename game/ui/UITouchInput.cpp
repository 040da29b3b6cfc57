/*
 * Each frame carries the input service's state to the UiCamera and UiRoot on this same object: the
 * screen size first, then the touches, then the scripted taps.
 */
#include "game/ui/UITouchInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"

void UITouchInput::Update() {
    const engine::Input* input = scene().services().input;
    auto* camera = gameObject()->GetComponent<engine::UiCamera>();
    auto* root = gameObject()->GetComponent<engine::UiRoot>();
    // If one of the three is absent the whole frame is skipped, scripted taps included.
    if (!input || !camera || !root) return;
    // Done before the touches go out, so the root already has the new size when a finger lands in
    // the frame of a resize.
    if (root->screenWidth() != input->screenWidth() || root->screenHeight() != input->screenHeight())
        root->SetScreenSize(input->screenWidth(), input->screenHeight());
    for (const engine::Touch& t : input->touches()) {
        switch (t.phase) {
            case engine::TouchPhase::Began: camera->Press(t.fingerId, t.position); break;
            case engine::TouchPhase::Moved: camera->Move(t.fingerId, t.position); break;
            case engine::TouchPhase::Ended: camera->Release(t.fingerId, t.position); break;
            case engine::TouchPhase::Canceled: camera->Cancel(t.fingerId); break;
            case engine::TouchPhase::Stationary: break;
        }
    }
    for (const std::string& name : input->scriptedTaps()) camera->Tap(name);
}
