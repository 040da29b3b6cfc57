#pragma once
// ToastLabel: a short message over the HUD: the game type after a switch ("Normal", "Endless") for 3 s,
// and the separate "New Best" banner when the run passes the stored best.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Label;
class Tweener;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace engine

class ToastLabel : public MSingleton<ToastLabel> {
    ENGINE_COMPONENT(ToastLabel)

    enum class ToastType { Normal = 0, Endless = 1, NewBest = 2 };
    static constexpr float ShowSeconds = 3.0f;

    std::vector<engine::Ref<engine::TweenAlpha>> taArr;
    std::vector<engine::Ref<engine::TweenScale>> tsArr;
    std::vector<engine::Ref<engine::Label>> uiLabelArr;
    engine::Ref<engine::Widget> mUIWidget;
    engine::Ref<engine::Widget> newBestUIWidget;
    engine::Ref<engine::TweenPosition> newBestTP;
    engine::Ref<engine::TweenScale> newBestTS;
    engine::Ref<engine::TweenAlpha> newBestTA;

    // Per type: text (a caption key: "Normal", "Endless", "New Best" in English), local position, text
    // colour, effect colour.
    static constexpr std::array<std::string_view, 3> typeText = {"mode.normal", "mode.endless", "new_best"};
    static const std::array<engine::Vector3, 3> typePosition;
    static const std::array<engine::Color, 3> typeColor;
    static const std::array<engine::Color, 3> typeEffectColor;

    void Awake() override;
    void OnDisable() override;

    void ShowLabel(ToastType type);
    void Despawn();

private:
    std::vector<engine::Ref<engine::Tweener>> labelTweenList;
};
