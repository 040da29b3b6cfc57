#pragma once
// BallLightPointChangeColor: a light point of the ball that turns red (`redLightPoint` instead of
// `mLightPoint`) from the second entry passed in a row, back at the next contact or run start; and on a
// win, held over the bounces on the goal ring until the next run start. Only while the light point is in
// use (Show, until Hide); a point never shown ignores it all.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BallLightPointChangeColor : public engine::Behaviour {
    ENGINE_COMPONENT(BallLightPointChangeColor)

    engine::Ref<engine::GameObject> mLightPoint;
    engine::Ref<engine::GameObject> redLightPoint;
    bool isShow = false;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    // A contact: the normal point, unless the run was won.
    void BallHitCollider();
    // A run start: the normal point.
    void StartGame();
    void PassPlatform(int n);
    // A win: the red point until the next run start.
    void BeRed();

private:
    void SetRed(bool red);
    bool heldForTheWin_ = false;
    int state_ = -1;  // last traced: 0 normal, 1 red, 2 hidden
    void Trace(int state);
};
