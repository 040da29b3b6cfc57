/*
 * Gives modal windows their zoom and fade, their fit to narrow screens and their way of closing.
 * Showing and hiding both go through Zoom, which runs one routine at a time; LateUpdate takes over
 * the card's scale when none is running. Dismiss hands the closing to the window manager under the
 * dialog's key, or hides directly when there is no manager.
 */
#include "game/skins/brisel/Dialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Panel.h"
#include "game/skins/brisel/UIManagerBase.h"
#include "game/ui/LayoutFit.h"

namespace Brisel {
namespace {

// Overshoots a little and settles: the card pops into place.
constexpr float FitMargin = 8.0f;  // canvas units left beside a fitted card

// Runs from 0 at t = 0 to 1 at t = 1 and passes 1 on the way: at t = 0.5 it is already about 1.09.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

Dialog::Dialog() {
    windowData.showMode = UIWindowShowMode::DoNothing;
    windowData.windowType = UIWindowType::Dialog;
    windowData.colliderMode = UIWindowColliderMode::WithBg;
}

void Dialog::Awake() {
    uiPanel = gameObject()->GetComponent<engine::Panel>();
    if (!uiPanel) uiPanel = gameObject()->AddComponent<engine::Panel>();
    UICoroutineWindow::Awake();
}

engine::Transform* Dialog::Zoomed() {
    return zoomTarget ? zoomTarget.get() : transform();
}

void Dialog::Zoom(float from, float to, float alphaFrom, float alphaTo, float seconds) {
    // A hide that begins during the show replaces it; two routines would both write the scale and
    // alpha each frame.
    if (zoom_) StopRoutine(zoom_);
    const bool popping = to > from;
    restZoom_ = to;
    Zoomed()->SetLocalScale(engine::Vector3(FittedScale(from)));
    if (uiPanel) uiPanel->SetAlpha(alphaFrom);
    float elapsed = 0.0f;
    zoom_ = StartRoutine([this, from, to, alphaFrom, alphaTo, seconds, popping, elapsed]() mutable {
        // Unscaled time keeps the animation moving while the game's time scale is slowed or zero.
        elapsed += time().unscaledDeltaTime;
        const float t = std::min(1.0f, elapsed / seconds);
        const float eased = popping ? EaseOutBack(t) : t * t;
        // Halfway through a show from 0.6 to 1, the zoom is about 0.6 + 0.4 * 1.09 = 1.04 before
        // fitting. Alpha uses plain t, so it never overshoots.
        Zoomed()->SetLocalScale(engine::Vector3(FittedScale(from + (to - from) * eased)));
        if (uiPanel) uiPanel->SetAlpha(alphaFrom + (alphaTo - alphaFrom) * t);
        if (t < 1.0f) return engine::Wait::NextFrame();
        // Clearing the handle lets LateUpdate resume fitting the card.
        zoom_ = {};
        return engine::Wait::Done();
    });
}

float Dialog::FittedScale(float zoom) const {
    return fitWidth > 0.0f ? zoom * FitVisibleWidthRatio(*this, fitWidth, FitMargin) : zoom;
}

void Dialog::LateUpdate() {
    // A running zoom applies the fit itself, so writing the resting scale here would undo its
    // frame.
    if (zoom_ || fitWidth <= 0.0f) return;
    const float scale = FittedScale(restZoom_);
    engine::Transform* card = Zoomed();
    if (card->localScale().x != scale) card->SetLocalScale({scale, scale, 1.0f});
}

void Dialog::OnShowWindow(const WindowCoreData& /*data*/) {
    if (isZoomInZoomOut) Zoom(0.6f, 1.0f, 0.0f, 1.0f, ShowSeconds);
}

float Dialog::OnPreHideWindow() {
    if (!isZoomInZoomOut) return 0.0f;
    Zoom(1.0f, 0.7f, 1.0f, 0.0f, HideSeconds);
    // The result is the time the hide animation needs, the same length given to Zoom; 0 means
    // there is nothing to wait for.
    return HideSeconds;
}

void Dialog::HandleKeyUp(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape || key == engine::KeyCode::Backspace) Dismiss();
}

void Dialog::Dismiss() {
    if (!Enable) return;
    if (UIManagerBase* manager = UIManagerBase::InstanceOrNull()) {
        manager->DismissDialog(Key());
        return;
    }
    // No manager: hide directly, after the same animation.
    InternalHide();
}

}  // namespace Brisel
