#include "game/ui/UIComponentTypes.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/GoalLabel.h"
#include "game/ui/ShockEffect.h"

namespace {

template <class T>
engine::ComponentType& WidgetFields(engine::ComponentType& type) {
    return type.Field("depth", &T::depth)
        .Field("color", &T::color)
        .Field("width", &T::width)
        .Field("height", &T::height);
}

template <class T>
engine::ComponentType& TweenFields(engine::ComponentType& type) {
    return type.Field("duration", &T::duration).Field("delay", &T::delay).Field("style", &T::style);
}

}  // namespace

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    WidgetFields<engine::Widget>(registry.Register<engine::Widget>());
    WidgetFields<engine::Sprite>(registry.Register<engine::Sprite>()).Field("spriteName", &engine::Sprite::spriteName);
    WidgetFields<engine::Label>(registry.Register<engine::Label>())
        .Field("text", &engine::Label::text)
        .Field("fontSize", &engine::Label::fontSize)
        .Field("effect", &engine::Label::effect)
        .Field("effectColor", &engine::Label::effectColor);
    TweenFields<engine::TweenAlpha>(registry.Register<engine::TweenAlpha>())
        .Field("from", &engine::TweenAlpha::from)
        .Field("to", &engine::TweenAlpha::to);
    TweenFields<engine::TweenScale>(registry.Register<engine::TweenScale>())
        .Field("from", &engine::TweenScale::from)
        .Field("to", &engine::TweenScale::to);
    TweenFields<engine::TweenPosition>(registry.Register<engine::TweenPosition>())
        .Field("from", &engine::TweenPosition::from)
        .Field("to", &engine::TweenPosition::to);
    registry.Register<GoalLabel>()
        .Field("ta", &GoalLabel::ta)
        .Field("tp", &GoalLabel::tp)
        .Field("ts", &GoalLabel::ts)
        .Field("scoreUILabel", &GoalLabel::scoreUILabel);
    registry.Register<ShockEffect>()
        .Field("uiSpriteNameArr", &ShockEffect::uiSpriteNameArr)
        .Field("uiLabelTextArr", &ShockEffect::uiLabelTextArr)
        .Field("mUISprite", &ShockEffect::mUISprite)
        .Field("mUILabel", &ShockEffect::mUILabel)
        .Field("ta", &ShockEffect::ta)
        .Field("tp", &ShockEffect::tp)
        .Field("ts", &ShockEffect::ts);
}
