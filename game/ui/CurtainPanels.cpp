/*
 * Slides two panels by their position tweens and steps a highlight around a row of loading dots.
 * The first panel's tween stands for both: it gives the duration, and its end is what WhenMoved
 * waits for. Parts that are not set are skipped.
 */
#include "game/ui/CurtainPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Sprite.h"

float CurtainPanels::Duration() const {
    return bg01Tween ? bg01Tween->duration : 0.0f;
}

void CurtainPanels::ResetPanels() {
    for (engine::TweenPosition* t : {bg01Tween.get(), bg02Tween.get()}) {
        if (!t) continue;
        t->SetEnabled(false);
        t->SetTweenFactor(0.0f);  // shows the start position
    }
}

void CurtainPanels::Close() {
    for (engine::TweenPosition* t : {bg01Tween.get(), bg02Tween.get()}) {
        if (t) t->PlayForward();
    }
}

void CurtainPanels::Open() {
    for (engine::TweenPosition* t : {bg01Tween.get(), bg02Tween.get()}) {
        if (t) t->PlayReverse();
    }
}

void CurtainPanels::WhenMoved(std::function<void()> next) {
    engine::TweenPosition* pace = bg01Tween.get();
    if (!pace) {
        next();
        return;
    }
    // Clearing first leaves `next` as the sole callback, so one registered for an earlier movement
    // cannot run at the end of this one.
    pace->onFinished.Clear();
    pace->onFinished.Add(std::move(next));
}

void CurtainPanels::HideLoading() {
    isShowLoading = false;
    if (loading) loading->SetActive(false);
}

void CurtainPanels::ShowLoading() {
    isShowLoading = true;
    if (loading) loading->SetActive(true);
    for (const auto& dot : loadingElements) {
        if (dot) dot->color = loadOtherColor;
    }
    currBlinkIndex = 0;
}

void CurtainPanels::Blink() {
    const int count = static_cast<int>(loadingElements.size());
    if (count == 0) return;
    // The dot before index 0 is the last one: with eight dots, index 0 dims dot 7.
    const int previous = currBlinkIndex == 0 ? count - 1 : currBlinkIndex - 1;
    if (auto* dot = loadingElements[static_cast<size_t>(previous)].get()) dot->color = loadOtherColor;
    if (auto* dot = loadingElements[static_cast<size_t>(currBlinkIndex)].get()) dot->color = loadSingleColor;
    currBlinkIndex = (currBlinkIndex + 1) % count;
}
