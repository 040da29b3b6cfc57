#pragma once
// Dialog: a modal window with a background collider, shown with a zoom and hidden with one. The back key
// and Backspace dismiss it.
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/skins/brisel/UIWindowBase.h"

namespace engine {
class Panel;
class Transform;
}  // namespace engine

namespace Brisel {

class Dialog : public UICoroutineWindow {
public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float HideSeconds = 0.18f;

    engine::Ref<engine::Panel> uiPanel;
    // What the zoom scales: the dialog's card (its own object when unset).
    engine::Ref<engine::Transform> zoomTarget;
    bool isCancellable = true;
    bool isZoomInZoomOut = true;
    // The card's width in canvas units (0: left as laid out). On a screen narrower than the card (a 20:9
    // phone) the card is scaled down to the visible width, zoom and all.
    float fitWidth = 0.0f;

    Dialog();
    void Awake() override;
    void OnShowWindow(const WindowCoreData& data) override;
    float OnPreHideWindow() override;
    void HandleKeyUp(engine::KeyCode key) override;
    // Between zooms, keeps the card fitted to a screen that changes size.
    void LateUpdate() override;
    // Closes the dialog through its manager (or directly without one); nothing while it is not enabled.
    void Dismiss();

private:
    engine::Transform* Zoomed();
    // Scales the card from `from` to `to` and fades the panel between the alphas over `seconds`.
    void Zoom(float from, float to, float alphaFrom, float alphaTo, float seconds);

    // The card's scale on the screen: `zoom` times what fits its width.
    float FittedScale(float zoom) const;

    engine::RoutineHandle zoom_;
    float restZoom_ = 1.0f;  // where the last zoom went
};

}  // namespace Brisel
