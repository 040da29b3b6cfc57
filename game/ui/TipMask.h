#pragma once
// TipMask: after the player's very first death, darkens the screen, draws the hazard piece that killed the
// ball above the darkness (the tip camera sees only the "tip" layer), blinks its colour and points at it.
// After 2 s a tap on the mask continues the run for free.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Sprite;
class TweenAlpha;
class UiRoot;
class Widget;
}  // namespace engine

class TipMask : public MSingleton<TipMask> {
    ENGINE_COMPONENT(TipMask)

    static constexpr int TipLayer = 9;  // the "tip" layer: drawn by the tip camera only
    static constexpr float DarkenDelay = 0.5f;
    static constexpr float TapDelay = 2.0f;
    static constexpr float TipBelowPiece = 170.0f;  // canvas units from the piece down to the tip graphic
    // The tap hint lies this far under the tip graphic, below its caption; where the screen ends first,
    // it lies this far above the piece instead.
    static constexpr float HintBelowTip = 104.0f;
    static constexpr float HintAbovePiece = 150.0f;
    static constexpr float HintRoom = 24.0f;  // canvas units the hint keeps from the screen's bottom edge
    static constexpr const char* TopColor = "_TopColor";

    engine::Ref<engine::Sprite> tipUI;
    engine::Ref<engine::Widget> tipMask;  // full screen, takes the tap
    engine::Ref<engine::TweenAlpha> ta;
    engine::Ref<engine::Camera> mainCamera;  // the tip camera
    engine::Ref<engine::UiRoot> uiCamera;
    // The hazards' shared material; the one the piece that killed the ball draws with, once it is known.
    std::shared_ptr<engine::Material> failAreaMat;
    engine::Color oriColor;  // the hazard colour before the blink, taken when the piece is shown
    engine::Color toColor{1.0f, 0.25f, 0.3f, 1.0f};
    engine::Ref<engine::GameObject> targetObj;
    float showTime = 0.0f;
    bool isGetTime = false;
    engine::Ref<engine::GameObject> continueTip;
    float timer = 0.0f;
    engine::Color currColor;
    float blindDelta = 0.5f;

    void Awake() override;
    void Update() override;

    bool GetIsOpen() const { return isOpen; }
    void OpenTipMask();
    void SetMaskPos(engine::GameObject* target);
    void InitMethod();
    void ContinueTip();
    void ClickMask();

    // The hazard colour `timer` seconds into a blink of half period `blindDelta`; `last` is the colour
    // shown before, which holds at the turning point.
    static engine::Color BlinkColor(float timer, float blindDelta, const engine::Color& ori,
                                    const engine::Color& to, const engine::Color& last);

private:
    void SetPieceColor(const engine::Color& color);
    void ShowMask(bool visible, float alpha);
    void PlaceTip(engine::GameObject& target);
    void PlaceHint(float pieceY, float tipY);

    // The piece and what lies on it (a hazard's frame) go to the tip camera's layer together.
    void LiftToTip(engine::GameObject& object);
    void DropFromTip();

    bool isOpen = false;
    // What was lifted to the tip camera's layer, with its own layer to give back when the tip closes.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> lifted_;
};
