#pragma once
// SceneColorController: the background and column materials of the piano look. It sets their start
// colours and, on one old tablet model, gives the column the plain lit shader. Behind a feature switch it
// tints background and column while the ball falls through rings without a touch, and moves the
// background through three stages as the story level is passed: a third of the way, then two thirds.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colors.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

class SceneColorController : public engine::Behaviour {
    ENGINE_COMPONENT(SceneColorController)

public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // Scene data.
    MaterialPtr pianoBgMat;
    MaterialPtr pianoCylinderMat;
    engine::Color pianoBgOriColor = engine::colors::white;
    engine::Color pianoGrowColor = engine::colors::white;
    engine::Color pianoCylinderOriColor = engine::colors::white;
    engine::Color pianoCylinderGrowColor = engine::colors::white;
    bool isUseManyColor = false;
    std::vector<engine::Color> pianoBgGrowColorArr;
    std::vector<engine::Color> pianoCylinderGrowColorArr;
    int maxCount = 6;
    float crossSpeed = 20.0f;
    MaterialPtr bgMat;
    engine::Ref<engine::GameObject> effect02;
    engine::Ref<engine::GameObject> effect03;
    engine::Ref<engine::MeshRenderer> effect02BgRenderer;
    engine::Color bgOriColor = engine::colors::white;
    engine::Color bgRedColor{1, 0.3f, 0.3f, 1};
    // The level's share passed (0 to 1), from the tower builder.
    std::function<float()> getProcess;
    // The switch the tint and the stages sit behind; the game's is off.
    std::function<bool()> isChangeColorOn;

    // Working state.
    MaterialPtr basketballBgMat;
    MaterialPtr basketballCylinderMat;
    engine::Color basketballBgOriColor, basketballBgGrowColor;
    engine::Color basketballCylinderOriColor, basketballCylinderGrowColor;
    engine::Color targetBasketballBgMatColor, targetBasketballCylinderMatColor;
    bool isChange = false;
    bool isCylinderNormalMat = false;
    int currProcess = 1;

    SceneColorController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void Pass(int count);
    void HitCollier();
    void SetNewCylinderColor(engine::Color oriColor);

private:
    void EnterStage2();
    void EnterStage3();
    void StopFades();
    void SetOverlay(const engine::Color& color);

    float fadeTime_ = 0.0f;
    int fadeStage_ = 0;  // 0: no fade running, else the stage whose fade runs
};
