/*
 * Creates the objects and components that screens are made of. UIObject makes a child object at a
 * position; the widget helpers add a component to such an object and fill in its fields, and the
 * larger pieces (button, full-screen sprite, mask, progress fill) are put together from those. The
 * tween helpers work on an object that exists already and leave the tween disabled, for
 * ReplayTween to start.
 */
#include "game/ui/UIBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/tween/Tweener.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "game/ui/UISprites.h"

engine::Color Rgb(int r, int g, int b, float a) {
    // The float divisor matters: integer division would turn each channel from 0 to 254 into 0. 51
    // gives 0.2 and 255 gives 1. Nothing is clamped, and alpha is expected in 0-1 already.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

engine::GameObject* UIObject(engine::GameObject* parent, const std::string& name, engine::Vector2 at) {
    // The parent is used unchecked, so it must not be null. The position is local to it, with z at
    // 0.
    engine::GameObject* o = parent->scene().CreateGameObject(name, parent->transform());
    o->transform()->SetLocalPosition({at, 0.0f});
    return o;
}

engine::Panel* UIPanel(engine::GameObject* parent, const std::string& name, int depth) {
    engine::Panel* panel = UIObject(parent, name)->AddComponent<engine::Panel>();
    panel->depth = depth;
    return panel;
}

engine::Sprite* UISprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 at, engine::Vector2 size, int depth, engine::Color color) {
    engine::Sprite* s = UIObject(parent, name, at)->AddComponent<engine::Sprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->depth = depth;
    s->color = color;
    return s;
}

engine::Label* UILabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vector2 at, float fontSize, int depth, engine::Color color) {
    engine::Label* l = UIObject(parent, name, at)->AddComponent<engine::Label>();
    l->text = text;
    l->fontSize = fontSize;
    l->depth = depth;
    l->color = color;
    // Each label starts with a half-transparent black shadow; a caller that wants another effect
    // sets it on the returned label.
    l->effect = engine::LabelEffect::Shadow;
    l->effectColor = {0.0f, 0.0f, 0.0f, 0.5f};
    return l;
}

engine::Button* UIButton(engine::GameObject* parent, const std::string& name, ButtonLook look,
                         const std::string& caption, engine::Vector2 at, engine::Vector2 size, int depth,
                         std::function<void()> onClick) {
    engine::Sprite* s = UISprite(parent, name, look.normal, at, size, depth);
    s->type = engine::SpriteType::Sliced;
    // UISprite leaves the collider alone, so it is switched on here for the button, which shares
    // the sprite's object.
    s->colliderEnabled = true;
    engine::Button* b = s->gameObject()->AddComponent<engine::Button>();
    b->normalSprite = look.normal;
    b->pressedSprite = look.pressed;
    b->onClick.Add(std::move(onClick));
    // An empty caption creates no label. Otherwise the label is a child of the button, 3 units
    // above its origin and one depth in front, with a font 40% of the button's height: a height of
    // 60 gives 24.
    if (!caption.empty())
        UILabel(s->gameObject(), "Caption", caption, {0.0f, 3.0f}, size.y * 0.4f, depth + 1);
    return b;
}

engine::Sprite* UIFullScreen(engine::GameObject* parent, const std::string& name, engine::Color color,
                             int depth, bool blocking) {
    engine::Sprite* s = UISprite(parent, name, UISprites::Solid, {}, {480.0f, 800.0f}, depth, color);
    s->colliderEnabled = blocking;
    // The 480 x 800 size matches the canvas only; the stretching anchor is there for screens of
    // another shape.
    s->gameObject()->AddComponent<engine::UiAnchor>()->stretch = true;
    return s;
}

engine::Slider* UIProgressFill(engine::GameObject* bar, float length, int depth) {
    // The fill is placed at the bar's left end and pivots there, so it grows to the right. With a
    // length of 200 it starts at x = -100 and reaches 100 when full, which assumes that the bar's
    // origin is in its middle.
    engine::Sprite* fill =
        UISprite(bar, "Fill", UISprites::BarFill, {-length * 0.5f, 0.0f}, {length, 20.0f}, depth);
    fill->pivot = engine::Pivot::Left;
    fill->type = engine::SpriteType::Sliced;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->foreground = fill;
    slider->length = length;
    // Set last, when the slider already has its fill and length to work with.
    slider->SetValue(0.0f);
    return slider;
}

void ReplayTween(engine::Tweener* tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

engine::Widget* UIMask(engine::GameObject* parent, const std::string& name, engine::Color color, int depth) {
    engine::GameObject* o = UIObject(parent, name);
    auto* mask = o->AddComponent<engine::Widget>();
    mask->depth = depth;
    mask->colliderEnabled = true;
    o->AddComponent<engine::UiAnchor>()->stretch = true;
    // The shade has no collider of its own, so the touches are left to the mask widget above it in
    // the hierarchy.
    UIFullScreen(o, "Shade", color, depth, false);
    return mask;
}

namespace {

// Shared first half of the tween helpers. The tween is disabled before it is returned because the
// callers set from and to only afterwards, and it must not run without them.
template <class T>
T* StoppedTween(engine::GameObject* object, float duration, float delay) {
    T* t = object->AddComponent<T>();
    t->duration = duration;
    t->delay = delay;
    t->SetEnabled(false);
    return t;
}

}  // namespace

engine::TweenAlpha* UITweenAlpha(engine::GameObject* object, float from, float to, float duration,
                                 float delay) {
    auto* t = StoppedTween<engine::TweenAlpha>(object, duration, delay);
    t->from = from;
    t->to = to;
    return t;
}

engine::TweenScale* UITweenScale(engine::GameObject* object, float from, float to, float duration,
                                 float delay) {
    auto* t = StoppedTween<engine::TweenScale>(object, duration, delay);
    t->from = engine::Vector3(from);
    t->to = engine::Vector3(to);
    return t;
}

engine::TweenPosition* UITweenPosition(engine::GameObject* object, engine::Vector2 from, engine::Vector2 to,
                                       float duration, float delay) {
    auto* t = StoppedTween<engine::TweenPosition>(object, duration, delay);
    // z is 0 at both ends, the same as the position UIObject gives, so the movement stays in the
    // canvas plane.
    t->from = {from, 0.0f};
    t->to = {to, 0.0f};
    return t;
}
