#pragma once
// PianoKey: a segment of a piano-look ring. When the ball lands on a safe key it sounds the melody's next
// note, dips (a small tilt towards the ball and back) and glows with the pressed material, and its light
// line rises behind the ball and fades. A hazard key never sounds or dips; when the ball dies on it, only
// its light line shows (PlayEffect).
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Colors.h"
#include "engine/core/Ref.h"
#include "game/audio/PianoType.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

class PianoKey final : public engine::Behaviour {
    ENGINE_COMPONENT(PianoKey)

public:
    static constexpr float PressSeconds = 0.15f;
    static constexpr float PressAngle = 3.5f;  // degrees about the key's own x axis
    static constexpr float LightLineSeconds = 1.5f;
    static constexpr float LightLineHeight = 0.75f;

    // Authored in the piece.
    PianoType keySoundType = PianoType::piano_01;
    engine::Ref<engine::GameObject> lightLine;
    engine::Ref<engine::MeshRenderer> lightLineMeshRenderer;

    // From the tower builder: the key's rest and pressed materials, the easing of the press (0 to 1 and
    // back over the press) and of the light line's rise, and the light line's colours (may be empty).
    std::shared_ptr<engine::Material> oriMat;
    std::shared_ptr<engine::Material> beMat;
    engine::AnimationCurve pianoKeyAnimaCurve = DefaultPressCurve();
    engine::AnimationCurve pianoLightLineAnimaCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<engine::Color> lightLineColorArr;

    bool isFail = false;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Press and light line without a note (the ball died on the key); a hazard shows its light line only.
    void PlayEffect();
    // Back at rest before the ring returns to its pool.
    void DestroyPlatform();

    bool IsPressing() const { return pressTime_ >= 0.0f; }
    bool IsLineShowing() const { return lineTime_ >= 0.0f; }

    // Down in the first third of the press, back up by its end.
    static engine::AnimationCurve DefaultPressCurve();

private:
    void Press();
    void ShowLightLine();
    void SetTilt(float share);
    void EndPress();
    void EndLightLine();
    engine::MeshRenderer* Renderer() const;

    float yaw_ = 0.0f;         // the key's yaw when the press started
    float pressTime_ = -1.0f;  // seconds into the press, or -1
    float lineTime_ = -1.0f;   // seconds into the light line's rise, or -1
};
