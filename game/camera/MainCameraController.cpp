#include "game/camera/MainCameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ball/Ball.h"
#include "game/core/GameController.h"

void MainCameraController::FixedUpdate() {
    if (!GameController::IsGameActive()) return;
    Ball* ball = Ball::InstanceOrNull();
    // Until the ball's first physics step of a run its lowest point is unknown; following the placeholder
    // would throw the camera far up.
    if (!ball || ball->GetBallLowestPosY() >= Ball::NoLowestPosY) return;
    const engine::Vector3 target{posX, ball->GetBallLowestPosY() + Yoffset, posZ};
    const engine::Vector3 current = transform()->position();
    const float share = std::min(1.0f, FollowRate * time().deltaTime);
    transform()->SetPosition(current + (target - current) * share);
}

void MainCameraController::PlaceOver(float ballY) {
    transform()->SetPosition({posX, ballY + Yoffset, posZ});
}
