/*
 * Tells the component registry which members of the gallery item, the ball model and the bonus
 * dialog can be set by name. Each Register call opens a chain for one type, and each Field ties a
 * text name to a member pointer. The text is independent of the C++ identifier: renaming a member
 * needs only the pointer changed here, whereas changing the text breaks files that use the old
 * name.
 */
#include "game/skins/SkinComponents.h"

#include "engine/core/GameObject.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ball/BallEntity.h"
#include "game/skins/BallSkinItem.h"
#include "game/skins/DialogDailyBonus.h"
#include "game/theme/BallChangeColor.h"

void RegisterSkinComponents(engine::ComponentRegistry& registry) {
    registry.Register<BallSkinItem>()
        .Field("mBg", &BallSkinItem::mBg)
        .Field("itemSprite", &BallSkinItem::itemSprite)
        .Field("processSlider", &BallSkinItem::processSlider)
        .Field("introLabel_Type", &BallSkinItem::introLabel_Type)
        .Field("introLabel_Condition", &BallSkinItem::introLabel_Condition)
        .Field("equipIcon", &BallSkinItem::equipIcon)
        .Field("tp", &BallSkinItem::tp)
        .Field("introBg", &BallSkinItem::introBg)
        .Field("itemBg", &BallSkinItem::itemBg)
        .Field("lockIcon", &BallSkinItem::lockIcon);
    // The ball models' presentation settings (assets/Ball/, made by tools/balls/generate.py).
    registry.Register<BallEntity>()
        .Field("isPlayScaleAnima", &BallEntity::isPlayScaleAnima)
        .Field("isPlayRotateAnima", &BallEntity::isPlayRotateAnima)
        .Field("trailType", &BallEntity::trailType)
        .Field("speedUp01Type", &BallEntity::speedUp01Type)
        .Field("speedUp02Type", &BallEntity::speedUp02Type)
        .Field("speedUp03Type", &BallEntity::speedUp03Type)
        .Field("speedUp04Type", &BallEntity::speedUp04Type)
        .Field("deadEffectType", &BallEntity::deadEffectType)
        .Field("isYellowPoint", &BallEntity::isYellowPoint)
        .Field("isRabbitPoint", &BallEntity::isRabbitPoint)
        .Field("ballChangeColor", &BallEntity::ballChangeColor);
    // The first four fields are inherited from Brisel::Dialog and are listed here under the
    // derived type. The tile and light arrays and bonusIndex are left out because OnAwakeInit and
    // Init fill them at run time, and uiPanel because Dialog::Awake finds or adds it. A new
    // reference that the prefab should supply needs its own line here as well as its declaration
    // in the class.
    registry.Register<DialogDailyBonus>()
        .Field("zoomTarget", &DialogDailyBonus::zoomTarget)
        .Field("isCancellable", &DialogDailyBonus::isCancellable)
        .Field("isZoomInZoomOut", &DialogDailyBonus::isZoomInZoomOut)
        .Field("fitWidth", &DialogDailyBonus::fitWidth)
        .Field("itemRoot", &DialogDailyBonus::itemRoot)
        .Field("buttonClose", &DialogDailyBonus::buttonClose)
        .Field("bonusItemPrefab", &DialogDailyBonus::bonusItemPrefab)
        .Field("coinsLabel", &DialogDailyBonus::coinsLabel)
        .Field("hintLabel", &DialogDailyBonus::hintLabel)
        .Field("titleLabel", &DialogDailyBonus::titleLabel);
}
