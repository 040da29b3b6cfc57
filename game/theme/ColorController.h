#pragma once
// ColorController: gives every run one of the five colour sets, chosen by the level number: the
// background, the trigger rings, the ball, the pieces of smashed rings and the shadows, and after a second
// the name of the animated interface sprites. Levels 1 to 5 use sets 3, 4, 0, 1, 2, and so on round.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class ColorController : public engine::Behaviour {
    ENGINE_COMPONENT(ColorController)

public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // Scene data; each list holds five entries.
    engine::Ref<engine::MeshRenderer> simpleBgRenderer;
    std::vector<MaterialPtr> simpleBgMats;
    MaterialPtr triggerMat;
    std::vector<MaterialPtr> triggerMatss;
    MaterialPtr ballMat;
    std::vector<MaterialPtr> ballMatArr;
    MaterialPtr beShockPlatformMat;  // the tower builder's material for smashed pieces
    MaterialPtr cylinderShadowMat;
    std::vector<MaterialPtr> cylinderShadowMatArr;
    MaterialPtr platformShadowMat;
    std::vector<MaterialPtr> platformShadowMatArr;
    std::vector<std::string> spriteNameArr;
    // The animated interface sprites, each told its new sprite name.
    std::vector<std::function<void(const std::string&)>> animaSpriteArr;
    // Told the ball's colour set b: the ball takes drop effect b and speed-up effect b.
    std::function<void(int)> setBallEffects;

    // The colour set of a level: (level + 2) mod 5.
    static int ColorSetOfLevel(int level);
    // The ball's set for colour set i: with the green background, set 1 shows ball set 2 and set 4 shows 3.
    static int BallSetOf(int i, bool isGreenBg);
    // The trigger rings' set: with the green background, set 2 shows trigger set 1.
    static int TriggerSetOf(int i, bool isGreenBg);

    void Awake() override;
    void OnDestroy() override;

    // On every run start.
    void ChnageScene_Simple();
    int CurrentSet() const { return currSet_; }

private:
    void ChangeSprites();

    int currSet_ = -1;
};
