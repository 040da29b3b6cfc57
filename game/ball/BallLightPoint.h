#pragma once
// BallLightPoint: the small lights that travel with the ball: a yellow point, a rabbit point (which turns
// red while the ball falls through rings, through its colour reaction `blpcc`) and a red point. Which of
// them the current model wears is set by BallEntity::Init.
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}
class BallLightPointChangeColor;

class BallLightPoint : public MSingleton<BallLightPoint> {
    ENGINE_COMPONENT(BallLightPoint)

    engine::Ref<engine::GameObject> yellowLightPoint;
    engine::Ref<engine::GameObject> rabbitLightPoint;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<BallLightPointChangeColor> blpcc;  // the rabbit point's colour reaction, or none
    bool isShow = false;
    bool isShowRabbit = false;

    void Show();
    void Hide();
    void ShowRabbit();
    void HideRabbit();
};
