/*
 * Shows short messages on one reused label group, with the new-best toast on separate tweens.
 * Awake gathers the label's tweens into one list, which ShowLabel restarts and Despawn rewinds and
 * stops, so Awake has to run before the first toast for it to animate. A normal toast hides itself
 * after ShowSeconds.
 */
#include "game/ui/ToastLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "game/ui/UIBuild.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

// This table and the two below are indexed by the ToastType value, so their entries must stay in
// the same order as the enum.
const std::array<engine::Vector3, 3> ToastLabel::typePosition = {
    engine::Vector3(0, -14, 0), engine::Vector3(0, -14, 0), engine::Vector3(0, 220, 0)};
const std::array<engine::Color, 3> ToastLabel::typeColor = {Rgb(0, 234, 255), Rgb(7, 255, 0),
                                                            Rgb(255, 233, 108)};
const std::array<engine::Color, 3> ToastLabel::typeEffectColor = {Rgb(0, 50, 66), Rgb(43, 73, 1),
                                                                  Rgb(88, 35, 0)};

void ToastLabel::Awake() {
    MSingleton<ToastLabel>::Awake();
    // Cleared first so that a repeated Awake does not list a tween twice.
    labelTweenList.clear();
    for (const auto& ta : taArr) {
        if (ta) labelTweenList.emplace_back(ta.get());
    }
    for (const auto& ts : tsArr) {
        if (ts) labelTweenList.emplace_back(ts.get());
    }
}

void ToastLabel::ShowLabel(ToastType type) {
    // NewBest leaves before the type becomes an index; any other type must convert to 0, 1 or 2 to
    // stay inside the tables.
    if (type == ToastType::NewBest) {
        ReplayTween(newBestTP.get());
        ReplayTween(newBestTS.get());
        ReplayTween(newBestTA.get());
        return;
    }
    const auto i = static_cast<size_t>(type);
    if (mUIWidget) {
        mUIWidget->SetAlpha(1.0f);
        mUIWidget->transform()->SetLocalPosition(typePosition[i]);
        mUIWidget->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    for (const auto& label : uiLabelArr) {
        if (!label) continue;
        label->color = typeColor[i];
        label->effectColor = typeEffectColor[i];
        label->text = Lang::Get(typeText[i]);
    }
    for (const auto& tween : labelTweenList) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    // Restarts the countdown: without this, the timer of a toast shown just before would blank the
    // new one early.
    CancelInvoke("Despawn");
    Invoke("Despawn", ShowSeconds, &ToastLabel::Despawn);
}

void ToastLabel::Despawn() {
    for (const auto& tween : labelTweenList) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    // Done after the rewinds, so a start value they write cannot leave the label visible.
    if (mUIWidget) mUIWidget->SetAlpha(0.0f);
}

void ToastLabel::OnDisable() {
    Despawn();
    // ShowLabel schedules no Despawn for the new-best toast, so it is hidden and stopped here.
    if (newBestUIWidget) newBestUIWidget->SetAlpha(0.0f);
    for (engine::Tweener* tween :
         {static_cast<engine::Tweener*>(newBestTP.get()), static_cast<engine::Tweener*>(newBestTS.get()),
          static_cast<engine::Tweener*>(newBestTA.get())}) {
        if (tween) tween->SetEnabled(false);
    }
}
