#pragma once
// The layout fitters: small components that scale or size a widget to the screen's shape (w x h pixels),
// for screens narrower or squatter than the 9:16 the layouts are drawn for. Each one applies its rule
// once, when created or on its first frame, as its comment says.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class Widget;
class Transform;
}  // namespace engine

// The screen size in pixels as the canvas above `c` knows it (else the input's, else 1080 x 1920).
engine::Vector2 FitScreenSize(const engine::Component& c);

// The scale, at most 1, at which `width` canvas units fit the visible width of the canvas above `c` less
// `margin` on each side.
float FitVisibleWidthRatio(const engine::Component& c, float width, float margin);

// (1280 / 720) x (w / h) on a screen narrower than 9:16, else 1.
float FitWindowsRatio(float w, float h);
// 800 / (h / w) / 480 on a screen narrower than 0.6, else 1.
float FitScrollViewRatio(float w, float h);

// First frame: scales its object uniformly by GetRatio() on a screen narrower than 9:16.
class FitScale_Windows : public engine::Behaviour {
    ENGINE_COMPONENT(FitScale_Windows)
    float GetRatio() const;
    void Start() override;
};

// Every frame: scales its object uniformly so that `width` canvas units fit the visible width less
// `margin` on each side; never above its scale at the start. For a row laid out for 9:16 that a narrower
// screen (a 20:9 phone) would cut at both ends, and a window the player resizes.
class FitToVisibleWidth : public engine::Behaviour {
    ENGINE_COMPONENT(FitToVisibleWidth)
    float width = 480.0f;
    float margin = 6.0f;
    void Awake() override;
    void LateUpdate() override;

private:
    float startScale_ = 1.0f;
};

// When created: stretches its object's x scale by w / (h x 0.5625); z scale 1.
class FitScaleBg : public engine::Behaviour {
    ENGINE_COMPONENT(FitScaleBg)
    void Awake() override;
};

// When created: on a squat screen (h / w up to 16:9) widens the widget; on a taller one scales the object
// down uniformly and keeps a Top or Bottom widget against its edge.
class FitScaleWidget : public engine::Behaviour {
    ENGINE_COMPONENT(FitScaleWidget)
    enum class Type { Top = 0, Bottom = 1, Center = 2 };
    engine::Ref<engine::Widget> widget;
    Type type = Type::Center;
    void Awake() override;
};

// First frame and Fit(): on a screen narrower than 0.6, scales the list down and gives its background the
// height the smaller scale leaves, moving the grid up by half the change.
class FitScrollView : public engine::Behaviour {
    ENGINE_COMPONENT(FitScrollView)
    engine::Ref<engine::Widget> itemsBg;
    float itemsBgUIWidgetSizeY = 0.0f;
    float topUISizeY = 108.0f;
    engine::Ref<engine::Transform> uiSV;  // the scroll view; its first child is the grid
    void Start() override { Fit(); }
    void Fit();
    float GetRatio() const;
};

// When created, on a screen wider than 0.6: the widget takes the visible width.
class FitWeight_ : public engine::Behaviour {
    ENGINE_COMPONENT(FitWeight_)
    engine::Ref<engine::Widget> uiWidget;
    void Awake() override;
};

// When created: widens the widget by w / (h x 0.5625).
class FitWidget_FullScreen : public engine::Behaviour {
    ENGINE_COMPONENT(FitWidget_FullScreen)
    engine::Ref<engine::Widget> mUIWidget;
    void Awake() override;
};

// When created, if x = w / (h x 0.6) is at least 1: widens the widget by x.
class FitWidgetfff : public engine::Behaviour {
    ENGINE_COMPONENT(FitWidgetfff)
    engine::Ref<engine::Widget> mUIWidget;
    void Awake() override;
};

// When created: gives the widget on its object the width floor(w / h x 800 x width / originWidth) and the
// height `height`, when its width differs from that.
class UIWidgetControlPortrait : public engine::Behaviour {
    ENGINE_COMPONENT(UIWidgetControlPortrait)
    float width = 480.0f;
    float height = 800.0f;
    float originWidth = 480.0f;
    void Awake() override;
};
