#include "game/ui/TipMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/ui/UITrace.h"

engine::Color TipMask::BlinkColor(float timer, float blindDelta, const engine::Color& ori,
                                  const engine::Color& to, const engine::Color& last) {
    if (timer < blindDelta) return engine::Lerp(ori, to, timer / blindDelta);
    if (timer < 2.0f * blindDelta) return engine::Lerp(to, ori, (timer - blindDelta) / blindDelta);
    if (timer == 2.0f * blindDelta) return last;
    return ori;
}

void TipMask::Awake() {
    MSingleton<TipMask>::Awake();
    lifted_.reserve(8);  // a key, its light line and its frame's bars
    ShowMask(false, 0.0f);
    if (tipUI) tipUI->SetAlpha(0.0f);
    if (mainCamera) mainCamera->gameObject()->SetActive(false);
    if (continueTip) continueTip->SetActive(false);
}

void TipMask::ShowMask(bool visible, float alpha) {
    if (!tipMask) return;
    tipMask->gameObject()->SetActive(visible);
    tipMask->SetAlpha(alpha);
}

void TipMask::OpenTipMask() {
    // Almost invisible at first, but already catching every tap.
    ShowMask(true, 0.01f);
    if (tipUI) tipUI->SetAlpha(0.0f);
    CancelInvoke("InitMethod");
    Invoke("InitMethod", DarkenDelay, &TipMask::InitMethod);
    isOpen = true;
    showTime = time().time;
    isGetTime = false;
    timer = 0.0f;
    CancelInvoke("ContinueTip");
    Invoke("ContinueTip", TapDelay, &TipMask::ContinueTip);
    if (continueTip) continueTip->SetActive(false);
    TraceScreen(scene(), "TipMask", true);
}

void TipMask::SetMaskPos(engine::GameObject* target) {
    if (!isOpen || !target) return;
    if (mainCamera) mainCamera->gameObject()->SetActive(true);
    DropFromTip();
    targetObj = target;
    LiftToTip(*target);
    // The piece blinks through the material it draws with; its colour now is the one to give back.
    auto* renderer = target->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = target->GetComponentInChildren<engine::MeshRenderer>();
    if (renderer && renderer->sharedMaterial()) failAreaMat = renderer->sharedMaterial();
    if (failAreaMat) oriColor = failAreaMat->GetColor(TopColor);
    currColor = oriColor;
    timer = 0.0f;
    PlaceTip(*target);
}

void TipMask::LiftToTip(engine::GameObject& object) {
    lifted_.emplace_back(&object, object.layer());
    object.SetLayer(TipLayer);
    for (engine::Transform* child : object.transform()->children()) LiftToTip(*child->gameObject());
}

void TipMask::DropFromTip() {
    for (auto& [object, layer] : lifted_) {
        if (object) object->SetLayer(layer);
    }
    lifted_.clear();
}

void TipMask::PlaceTip(engine::GameObject& target) {
    if (!tipUI || !uiCamera) return;
    // The tip camera looks from where the main camera is, so the piece shows where the player saw it die.
    engine::Camera* main = engine::Camera::Main(scene());
    engine::Camera* view = mainCamera ? mainCamera.get() : main;
    if (mainCamera && main) {
        mainCamera->transform()->SetPosition(main->transform()->position());
        mainCamera->transform()->SetRotation(main->transform()->rotation());
        mainCamera->fieldOfView = main->fieldOfView;
    }
    if (!view) return;
    // The camera learns the screen's size when it is drawn; a run that has not drawn yet (headless) must
    // still place the tip on the screen the canvas covers.
    view->SetScreenSize(uiCamera->screenWidth(), uiCamera->screenHeight());
    auto* renderer = target.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = target.GetComponentInChildren<engine::MeshRenderer>();
    const engine::Vector3 centre = renderer ? renderer->bounds().Center() : target.transform()->position();
    const engine::Vector3 screen = view->WorldToScreenPoint(centre);
    engine::Transform* tip = tipUI->transform();
    tip->SetPosition(uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    const float pieceY = tip->localPosition().y;
    tip->SetLocalPosition({0.0f, pieceY - TipBelowPiece, 0.0f});
    PlaceHint(pieceY, pieceY - TipBelowPiece);
}

// "Tap to continue" goes under the tip's caption, never over it; a piece low on the screen leaves no room
// there, and the hint goes above the piece.
void TipMask::PlaceHint(float pieceY, float tipY) {
    if (!continueTip || !uiCamera) return;
    const float bottom = -uiCamera->fit().VisibleSize().y * 0.5f;
    float y = tipY - HintBelowTip;
    if (y < bottom + HintRoom) y = pieceY + HintAbovePiece;
    continueTip->transform()->SetLocalPosition({0.0f, y, 0.0f});
}

void TipMask::InitMethod() {
    if (!isOpen) return;
    if (ta) {
        ta->SetEnabled(true);
        ta->ResetToBeginning();
        ta->PlayForward();
    }
    if (tipMask) tipMask->SetAlpha(1.0f);
}

void TipMask::ContinueTip() {
    if (!isOpen) return;
    isGetTime = true;
    if (continueTip) continueTip->SetActive(true);
}

void TipMask::Update() {
    if (!isOpen || !failAreaMat || !targetObj) return;
    timer += time().deltaTime;
    currColor = BlinkColor(timer, blindDelta, oriColor, toColor, currColor);
    if (timer > 2.0f * blindDelta) timer = 0.0f;
    SetPieceColor(currColor);
}

void TipMask::SetPieceColor(const engine::Color& color) {
    if (failAreaMat) failAreaMat->SetColor(TopColor, color);
}

void TipMask::ClickMask() {
    if (!isOpen || !isGetTime) return;
    ShowMask(false, 0.0f);
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    isOpen = false;
    isGetTime = false;
    CancelInvoke();
    DropFromTip();
    if (targetObj) SetPieceColor(oriColor);
    targetObj.reset();
    if (mainCamera) mainCamera->gameObject()->SetActive(false);
    if (continueTip) continueTip->SetActive(false);
    if (tipUI) tipUI->SetAlpha(0.0f);
    TraceScreen(scene(), "TipMask", false);
}
