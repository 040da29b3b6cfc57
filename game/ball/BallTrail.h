#pragma once
// BallTrail: the trail behind the falling ball, one of six looks (one scene object each, indexed by
// TrailType), chosen by the current model (SelectTrail, from BallEntity::Init). At a run start and a
// continue the trail is switched off and back on 0.5 s later, so it does not streak from where the ball was
// to where it is put. BeRed hands the speed-up's red look to the trail's colour reaction.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}
class TrailChangeColor;

class BallTrail : public MSingleton<BallTrail> {
    ENGINE_COMPONENT(BallTrail)

    enum class TrailType {
        None = -1,
        Blue = 0,
        Green = 1,
        Brown = 2,
        PS_Yellow = 3,
        Cheese = 4,
        BrownBrown = 5
    };
    static constexpr float ReShowDelay = 0.5f;
    static const char* TypeName(TrailType type);

    std::vector<engine::Ref<engine::GameObject>> trailRenderers;  // by TrailType
    TrailType currType = TrailType::Blue;
    engine::Ref<TrailChangeColor> trailChangeColor;  // the trail's colour reaction, or none

    void Awake() override;
    void OnDestroy() override;

    void SelectTrail(TrailType type);
    // The red look of a speed-up.
    void BeRed();
    // Run start and continue: the current trail off now and on again in 0.5 s.
    void InvokeShowCurrTrail();

private:
    void ShowCurrTrail();
    void SetShown(TrailType type, bool shown);
};
