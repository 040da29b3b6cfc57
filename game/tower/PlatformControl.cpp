#include "game/tower/PlatformControl.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/ui/GameUI.h"

void PlatformControl::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &PlatformControl::StartGame);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &PlatformControl::Revive);
}

void PlatformControl::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &PlatformControl::StartGame);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &PlatformControl::Revive);
}

void PlatformControl::StartGame() {
    if (platformTrans) platformTrans->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    currentAngleSpeed = 0.0f;
    speedList.clear();
    startPos = engine::Vector3(0.0f);
    currentAngle = 0.0f;
    isRestart = true;
}

void PlatformControl::Revive() {
    currentAngleSpeed = 0.0f;
    speedList.clear();
    startPos = engine::Vector3(0.0f);
}

void PlatformControl::Update() {
    if (!GameController::IsGameActive() || GameUI::IsPressGameUIBtn()) return;
    const float dt = time().deltaTime;
    // A prompt over the game (quit, rate) takes the keys as it takes the fingers.
    if (const int direction = KeyDirection(); direction != 0 && !GameController::isPauseUI)
        TurnByKeys(direction, dt);
    currentAngleSpeed += (0.0f - currentAngleSpeed) * std::min(1.0f, dt * FlingDecay);
    currentAngle += currentAngleSpeed * dt;
    ShowAngle();
}

engine::Vector3 PlatformControl::PointerPosition() const {
    const engine::Input* input = scene().services().input;
    if (!input) return engine::Vector3(0.0f);
    if (input->touchCount() > 0) {
        const engine::Vector2 p = input->GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    return {input->mousePosition().x, 0.0f, 0.0f};
}

float PlatformControl::ScreenWidth() const {
    const engine::Input* input = scene().services().input;
    return static_cast<float>(input ? input->screenWidth() : engine::Input::kDefaultScreenWidth);
}

float PlatformControl::ClampedDistance(const engine::Vector3& p) const {
    return std::clamp(std::abs(p.x - startPos.x), 0.0f, maxRotateSpeed);
}

bool PlatformControl::TrackedTouchGone() const {
    const engine::Input* input = scene().services().input;
    return input && !input->FindTouch(touchID);
}

void PlatformControl::OnPress(bool isPressed, int currentTouchID) {
    const engine::Vector3 p = PointerPosition();
    const float d = ClampedDistance(p);
    // A press by another finger after the tracked one has left the screen starts a new press: otherwise a
    // tap whose release was not accepted would lock the input until that finger id came back.
    const bool takeOver = onPressed && currentTouchID != touchID && TrackedTouchGone();
    if (isPressed && (!onPressed || takeOver)) {
        onPressed = true;
        touchID = currentTouchID;
        speedList.clear();
        currentAngleSpeed = 0.0f;
        startPos = p;
        return;
    }
    if (touchID != currentTouchID || !(d > minSwipeDistX)) return;
    onPressed = false;
    startPos = p;
    currentAngleSpeed = FlingGain * std::accumulate(speedList.begin(), speedList.end(), 0.0f);
}

void PlatformControl::OnPress(const engine::UiTouch& touch, bool pressed) {
    OnPress(pressed, touch.id);
}

void PlatformControl::OnDrag(const engine::UiTouch& touch, engine::Vector2 delta) {
    OnDrag(delta, touch.id);
}

void PlatformControl::OnDrag(const engine::Vector2& /*delta*/, int currentTouchID) {
    if (touchID != currentTouchID || !GameController::IsGameActive()) return;
    const engine::Vector3 p = PointerPosition();
    const float d = ClampedDistance(p);
    const float f = d / ScreenWidth();
    const float sign = p.x >= startPos.x ? 1.0f : -1.0f;
    AnnounceFirstTurn();
    currentAngleSpeed = 0.0f;
    const float step = sign * f * rotateSpeed;
    speedList.push_back(d > minSwipeDistX ? -step : 0.0f);
    if (static_cast<int>(speedList.size()) > SpeedListLength) speedList.erase(speedList.begin());
    startPos = p;
    currentAngle -= step;
    // Shown at once, unless a HUD button holds the tower (the per-frame step shows it when let go).
    if (!GameUI::IsPressGameUIBtn()) ShowAngle();
}

void PlatformControl::ShowAngle() {
    if (platformTrans) platformTrans->SetLocalEulerAngles({0.0f, currentAngle, 0.0f});
}

void PlatformControl::AnnounceFirstTurn() {
    if (!isRestart) return;
    Messenger::Broadcast(ConstantVar::Messenger_TurnCylinder);
    isRestart = false;
}

int PlatformControl::KeyDirection() const {
    const engine::Input* input = scene().services().input;
    if (!input) return 0;
    using engine::KeyCode;
    const bool left = input->GetKey(KeyCode::Left) || input->GetKey(KeyCode::A);
    const bool right = input->GetKey(KeyCode::Right) || input->GetKey(KeyCode::D);
    return (right ? 1 : 0) - (left ? 1 : 0);
}

void PlatformControl::TurnByKeys(int direction, float deltaTime) {
    // Like a finger held down and dragged: the fling stops, and right lowers the angle as a drag to the
    // right does. The key's own repeats play no part: the turn follows the time the key is held.
    AnnounceFirstTurn();
    currentAngleSpeed = 0.0f;
    currentAngle -= static_cast<float>(direction) * rotateSpeed * deltaTime / keyTurnSeconds;
}
