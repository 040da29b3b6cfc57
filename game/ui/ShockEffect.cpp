#include "game/ui/ShockEffect.h"

#include <algorithm>

#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIPool.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

std::string ShockEffect::TextFor(int conCount) const {
    // The index is bounded by the sprite list as the label kinds are counted; a text list shorter than
    // that list must not be read past its end.
    const size_t kinds = std::min(uiSpriteNameArr.size(), uiLabelTextArr.size());
    if (kinds == 0) return "";
    const int last = static_cast<int>(kinds) - 1;
    return Lang::Get(uiLabelTextArr[static_cast<size_t>(std::clamp(conCount - 2, 0, last))]);
}

void ShockEffect::Init(int conCount) {
    ReplayTween(ts.get());
    ReplayTween(ta.get());
    ReplayTween(tp.get());
    CancelInvoke("Despawn");
    Invoke("Despawn", LifeSeconds, &ShockEffect::Despawn);
    if (mUILabel) mUILabel->text = TextFor(conCount);
}

void ShockEffect::Despawn() {
    CancelInvoke("Despawn");
    DespawnToUIPool(*gameObject());
}

void ShockEffect::OnDisable() {
    DespawnToUIPool(*gameObject());
}

void ShockEffect::RemapReferences(const engine::CloneMap& map) {
    mUISprite = map.Map(mUISprite.get());
    mUILabel = map.Map(mUILabel.get());
    ta = map.Map(ta.get());
    tp = map.Map(tp.get());
    ts = map.Map(ts.get());
}
