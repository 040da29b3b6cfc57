/*
 * Sizes UI objects to the screen's shape. Each fitter reads the screen size through FitScreenSize
 * and turns its width-to-height ratio into a scale or a width, often against 9:16 or 0.6. Several
 * multiply the current value, so running them twice would apply the factor twice;
 * FitToVisibleWidth can run every frame because it starts from a stored scale.
 */
#include "game/ui/LayoutFit.h"

#include <algorithm>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kNineSixteen = 0.5625f;

void WidenBy(const engine::Ref<engine::Widget>& w, float factor) {
    if (w) w->width *= factor;
}

}  // namespace

engine::Vector2 FitScreenSize(const engine::Component& c) {
    if (const auto* root = c.gameObject()->GetComponentInParent<engine::UiRoot>())
        return {static_cast<float>(root->screenWidth()), static_cast<float>(root->screenHeight())};
    if (const engine::Input* input = c.scene().services().input)
        return {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
    return {static_cast<float>(engine::Input::kDefaultScreenWidth),
            static_cast<float>(engine::Input::kDefaultScreenHeight)};
}

float FitVisibleWidthRatio(const engine::Component& c, float width, float margin) {
    const engine::Vector2 screen = FitScreenSize(c);
    const float visible = 800.0f * screen.x / screen.y;  // the canvas is 800 units tall on every screen
    // On 1080 x 2400 the visible width is 360, so a 480 row with margin 6 gets (360 - 12) / 480 =
    // 0.725.
    return std::min(1.0f, (visible - 2.0f * margin) / width);
}

float FitWindowsRatio(float w, float h) {
    // 9:16 itself gives 1, so the two cases meet without a jump; 1080 x 2400 gives 1.778 x 0.45 =
    // 0.8.
    return w / h < kNineSixteen ? (1280.0f / 720.0f) * (w / h) : 1.0f;
}

float FitScrollViewRatio(float w, float h) {
    return w / h < 0.6f ? 800.0f / (h / w) / 480.0f : 1.0f;
}

float FitScale_Windows::GetRatio() const {
    const engine::Vector2 s = FitScreenSize(*this);
    return FitWindowsRatio(s.x, s.y);
}

void FitScale_Windows::Start() {
    const engine::Vector2 s = FitScreenSize(*this);
    if (s.x / s.y < kNineSixteen) transform()->SetLocalScale(transform()->localScale() * GetRatio());
}

void FitToVisibleWidth::Awake() {
    startScale_ = transform()->localScale().x;
}

void FitToVisibleWidth::LateUpdate() {
    // Worked out from the scale at Awake, not the current one, so the factor doesn't build up and
    // a widened window gets its size back.
    const float scale = startScale_ * FitVisibleWidthRatio(*this, width, margin);
    if (transform()->localScale().x != scale) transform()->SetLocalScale({scale, scale, 1.0f});
}

void FitScaleBg::Awake() {
    const engine::Vector2 s = FitScreenSize(*this);
    engine::Vector3 scale = transform()->localScale();
    scale.x *= s.x / (s.y * kNineSixteen);
    scale.z = 1.0f;
    transform()->SetLocalScale(scale);
}

void FitScaleWidget::Awake() {
    const engine::Vector2 s = FitScreenSize(*this);
    if (s.y / s.x <= 1.7777778f) {
        WidenBy(widget, s.x / (s.y * kNineSixteen));
        return;
    }
    const float scale = 1280.0f / (s.y / s.x) / 720.0f;
    transform()->SetLocalScale(transform()->localScale() * scale);
    if (!widget || type == Type::Center) return;
    // Half the height lost by scaling about the centre: at scale 0.8 a height of 100 gives 50 - 40
    // = 10, up for Top and down for Bottom.
    const float shift = widget->height * 0.5f - scale * widget->height * 0.5f;
    engine::Vector3 p = transform()->localPosition();
    p.y += type == Type::Top ? shift : -shift;
    transform()->SetLocalPosition(p);
}

float FitScrollView::GetRatio() const {
    const engine::Vector2 s = FitScreenSize(*this);
    return FitScrollViewRatio(s.x, s.y);
}

void FitScrollView::Fit() {
    const engine::Vector2 s = FitScreenSize(*this);
    if (s.x / s.y >= 0.6f) return;
    const float a = GetRatio();
    transform()->SetLocalScale(engine::Vector3(a));
    if (!itemsBg) return;
    // Dividing by the scale makes up for it, and the height topUISizeY loses counts twice: with a
    // = 0.75, size 600 and top 108 it is 800 + 2 x 27 = 854.
    const float height = itemsBgUIWidgetSizeY / a + 2.0f * std::trunc(topUISizeY - a * topUISizeY);
    itemsBg->height = height;
    if (uiSV && uiSV->childCount() > 0) {
        engine::Transform* grid = uiSV->GetChild(0);
        engine::Vector3 p = grid->localPosition();
        p.y += (height - itemsBgUIWidgetSizeY) * 0.5f;
        grid->SetLocalPosition(p);
    }
}

void FitWeight_::Awake() {
    const engine::Vector2 s = FitScreenSize(*this);
    // The two 480s cancel out, leaving the visible width: 600 on 1080 x 1440.
    if (s.x / s.y > 0.6f && uiWidget) uiWidget->width = 800.0f / (s.y / s.x) / 480.0f * 480.0f;
}

void FitWidget_FullScreen::Awake() {
    const engine::Vector2 s = FitScreenSize(*this);
    WidenBy(mUIWidget, s.x / (s.y * kNineSixteen));
}

void FitWidgetfff::Awake() {
    const engine::Vector2 s = FitScreenSize(*this);
    const float x = s.x / (s.y * 0.6f);
    // 9:16 gives 0.94 and leaves the width alone; 1080 x 1440 gives 1.25.
    if (x >= 1.0f) WidenBy(mUIWidget, x);
}

void UIWidgetControlPortrait::Awake() {
    auto* w = gameObject()->GetComponent<engine::Widget>();
    if (!w) return;
    const engine::Vector2 s = FitScreenSize(*this);
    const float fitted = std::floor(s.x / s.y * 800.0f * width / originWidth);
    if (fitted != w->width) {
        w->width = fitted;
        w->height = height;
    }
}
