#pragma once
// The ball's presentation as the game scene has it: under the ball, the squash node (BallScale and its
// squash clip) holding the swing node (BallRotate) holding the models' parent and the default model; the
// six trails (BallTrail), the four tiers of streak fire (BallParticle) and the light points
// (BallLightPoint), each with its colour reaction. The ball's models go under `modelsParent`.
namespace engine {
class GameObject;
}
class GameAssets;

struct BallPresentationParts {
    engine::GameObject* visible = nullptr;           // what the ball hides when it dies (the squash node)
    engine::GameObject* modelsParent = nullptr;      // where ball models go
    class TrailChangeColor1* trailChange = nullptr;  // the pair of the Blue trail, cleared at run starts
};

BallPresentationParts BuildBallPresentation(engine::GameObject& ball, GameAssets& assets);
