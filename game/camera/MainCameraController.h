#pragma once
// MainCameraController: the main camera follows the lowest point the ball has reached, never its bounces,
// so during a run the view only moves down and the bounces play in a still frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SceneGeometry.h"

namespace engine {
class Transform;
}

class MainCameraController : public engine::Behaviour {
    ENGINE_COMPONENT(MainCameraController)

    // Share of the remaining way covered per second of physics time.
    static constexpr float FollowRate = 10.0f;

    // Scene settings: the height above the ball's lowest point and the camera's fixed x and z. The height
    // equals the run-start placement above the ball's start, so a run starts with the camera at rest.
    float Yoffset = SceneGeometry::kCameraHeight;
    float posZ = SceneGeometry::kCameraZ;
    float posX = 0.0f;
    engine::Ref<engine::Transform> ballTrans;  // not read

    void FixedUpdate() override;
    // Puts the camera where the follow comes to rest over a ball whose lowest point is `ballY`: a continue
    // starts with the ball and the rings around it in view.
    void PlaceOver(float ballY);
};
