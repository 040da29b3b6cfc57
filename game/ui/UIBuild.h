#pragma once
// Small helpers that lay the game's screens out in code: objects, panels, sprites, labels and buttons at
// canvas positions (480 x 800 units, (0, 0) in the middle, y up), under a parent.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/UISprites.h"

namespace engine {
class GameObject;
class Panel;
class Sprite;
class Label;
class Button;
class Widget;
class Slider;
class Tweener;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

// A colour from 0-255 channels.
engine::Color Rgb(int r, int g, int b, float a = 1.0f);

engine::GameObject* UIObject(engine::GameObject* parent, const std::string& name, engine::Vector2 at = {});
engine::Panel* UIPanel(engine::GameObject* parent, const std::string& name, int depth);
engine::Sprite* UISprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 at, engine::Vector2 size, int depth, engine::Color color = {});
engine::Label* UILabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vector2 at, float fontSize, int depth, engine::Color color = {});
// A sprite button with a caption; `onClick` runs on every click the button takes.
engine::Button* UIButton(engine::GameObject* parent, const std::string& name, ButtonLook look,
                         const std::string& caption, engine::Vector2 at, engine::Vector2 size, int depth,
                         std::function<void()> onClick);
// A sprite that covers the whole visible screen, whatever its shape; with `blocking` it swallows touches.
engine::Sprite* UIFullScreen(engine::GameObject* parent, const std::string& name, engine::Color color,
                             int depth, bool blocking);

// Makes `bar` a progress bar `length` units long, empty: a sliced fill sprite growing from its left end,
// driven by the slider it gets. The track behind it is the caller's.
engine::Slider* UIProgressFill(engine::GameObject* bar, float length, int depth);

// Enables, rewinds and plays a tween forward from its start; nothing without one.
void ReplayTween(engine::Tweener* tween);

// A full-screen mask that swallows touches: an invisible widget whose alpha fades a shade of `color`
// stretched over the visible screen.
engine::Widget* UIMask(engine::GameObject* parent, const std::string& name, engine::Color color, int depth);

// Tweens on `object`, stopped until played (an enabled tween plays by itself).
engine::TweenAlpha* UITweenAlpha(engine::GameObject* object, float from, float to, float duration,
                                 float delay = 0.0f);
engine::TweenScale* UITweenScale(engine::GameObject* object, float from, float to, float duration,
                                 float delay = 0.0f);
engine::TweenPosition* UITweenPosition(engine::GameObject* object, engine::Vector2 from, engine::Vector2 to,
                                       float duration, float delay = 0.0f);

// A button action that calls `method` on `target` for as long as the target exists.
template <class T>
std::function<void()> UICall(T* target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (T* t = ref.get()) (t->*method)();
    };
}
