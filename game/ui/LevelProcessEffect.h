#pragma once
// LevelProcessEffect: sparks that run along the HUD's progress bar while rings are passed. A camera that
// draws 3D effects over the UI shows them at the bar's current end, between the two level labels; a wind
// zone follows the same way in the main scene. The sparks stop 3 s after the last pass, and at a death,
// a win or a change of game type. Only themes that ask for it show them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameType.h"

namespace engine {
class Camera;
class GameObject;
class ParticleRenderer;
class UiRoot;
}  // namespace engine

class LevelProcessEffect : public engine::Behaviour {
    ENGINE_COMPONENT(LevelProcessEffect)

    static constexpr float StopDelay = 3.0f;

    float distance = 60.0f;  // from the effect camera to the sparks
    engine::Ref<engine::UiRoot> uiRoot2DCamera;
    engine::Ref<engine::Camera> uiRoot3DCamera;
    engine::Ref<engine::ParticleRenderer> ps;
    engine::Ref<engine::ParticleRenderer> ps2;
    engine::Ref<engine::GameObject> windZone;
    bool isShow = false;

    void Awake() override;
    void OnDestroy() override;

    // Message handlers.
    void SliderValueChanged(float process, engine::Vector3 left, engine::Vector3 right);
    void PassPlatform(int continuousCount);
    void HidePS();
    void ChangeType(GameType type);
    void StopPS();

private:
    // A label's world position seen through `camera` at the effect's distance, moved by `offset`.
    engine::Vector3 Anchor(const engine::Camera& camera, const engine::Vector3& label,
                           const engine::Vector3& offset) const;
    void Subscribe(bool on);
    // The scene's main camera, looked up again only when the one found last stops being it: the search
    // walks the whole scene, and the bar moves at every pass.
    const engine::Camera* MainCamera();
    engine::Ref<engine::Camera> mainCamera_;
};
