#pragma once
// PlatformControl: the one-finger turning of the tower. It receives the press, release and drag events of the
// full-screen input surface, turns the finger's sideways movement into an angle (a drag across the whole
// screen turns the tower by rotateSpeed degrees), keeps the last few drag steps so that a quick swipe goes
// on as a fling that slows down, and writes the angle to the tower every frame.
//
// A drag step is written to the tower as it arrives (the UI camera delivers the frame's touches in its
// Update, which may come after this component's), so the tower shows a drag in the frame the finger
// moved; the per-frame step writes the fling and the keys. The arrow keys (and A/D) turn the tower too,
// as a finger dragging across the screen in keyTurnSeconds would.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTouch.h"

namespace engine {
class Transform;
}

class PlatformControl : public engine::Behaviour, public engine::UiTouchHandler {
    ENGINE_COMPONENT(PlatformControl)

    static constexpr int SpeedListLength = 4;
    static constexpr float FlingGain = 6.0f;   // fling speed (deg/s) per degree of the last steps
    static constexpr float FlingDecay = 5.0f;  // share of the fling lost per second

    // Scene settings.
    engine::Ref<engine::Transform> platformTrans;
    float maxRotateSpeed = 100.0f;  // pixels one event may contribute at most
    float rotateSpeed = 50.0f;      // degrees for a drag across the whole screen width
    float minSwipeDistX = 0.0f;     // pixels a step must exceed to feed the fling, and a release to count
    float keyTurnSeconds = 1.0f / 3.0f;  // a held turning key turns rotateSpeed degrees in this time

    // State.
    float currentAngle = 0.0f;
    float currentAngleSpeed = 0.0f;
    std::vector<float> speedList;  // the last drag steps in degrees, newest last
    engine::Vector3 startPos{0.0f};
    bool isRestart = false;
    bool onPressed = false;
    int touchID = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Message handlers.
    void StartGame();
    void Revive();

    // Events of the input surface, with the id of the touch they belong to.
    void OnPress(bool isPressed, int currentTouchID);
    void OnDrag(const engine::Vector2& delta, int currentTouchID);
    // The same events as the UI toolkit delivers them for the full-screen widget this component sits on.
    void OnPress(const engine::UiTouch& touch, bool pressed) override;
    void OnDrag(const engine::UiTouch& touch, engine::Vector2 delta) override;

private:
    // The pointer: the first finger on the screen, or the mouse's x.
    engine::Vector3 PointerPosition() const;
    float ClampedDistance(const engine::Vector3& p) const;
    float ScreenWidth() const;
    // The tracked touch has left the screen without a release being accepted.
    bool TrackedTouchGone() const;
    // -1 (left), +1 (right) or 0: which way the held turning keys drag.
    int KeyDirection() const;
    // Turns as a finger held on the screen and dragged sideways by the keys would, for one frame.
    void TurnByKeys(int direction, float deltaTime);
    // The first turn of a run hides the HUD's drag guide.
    void AnnounceFirstTurn();
    // Writes the angle to the tower.
    void ShowAngle();
};
