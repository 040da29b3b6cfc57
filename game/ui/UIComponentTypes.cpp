/*
 * Describes two label components to the component registry, pairing each field's name with a
 * pointer to the member it fills.
 */
#include "game/ui/UIComponentTypes.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/GoalLabel.h"
#include "game/ui/ShockEffect.h"

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    // The string and the member are tied together only here: renaming the C++ member does not
    // rename the field, and a changed string no longer matches assets that use the old one.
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
