/*
 * Replays the tweens of a reused label, writes its score and returns it to the UI pool by a timer,
 * or earlier when it is disabled.
 */
#include "game/ui/GoalLabel.h"

#include <string>

#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/ConstantVar.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIPool.h"

void GoalLabel::Init(int score) {
    ReplayTween(ts.get());
    ReplayTween(ta.get());
    ReplayTween(tp.get());
    if (scoreUILabel) scoreUILabel->text = "+" + std::to_string(score);
    // A label reused within 3 s may still have its last timer pending, which would cut the new
    // showing short.
    CancelInvoke("Despawn");
    Invoke("Despawn", LifeSeconds, &GoalLabel::Despawn);
}

void GoalLabel::Despawn() {
    CancelInvoke("Despawn");
    DespawnToUIPool(*gameObject());
}

void GoalLabel::OnDisable() {
    DespawnToUIPool(*gameObject());
}

void GoalLabel::RemapReferences(const engine::CloneMap& map) {
    ta = map.Map(ta.get());
    tp = map.Map(tp.get());
    ts = map.Map(ts.get());
    scoreUILabel = map.Map(scoreUILabel.get());
}
