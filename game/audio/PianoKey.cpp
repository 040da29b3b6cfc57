/*
 * Runs a key's press and its light line as two independent timers, where a negative time means
 * idle. A ball entering the trigger, or a call to PlayEffect, starts them; Update advances each
 * and ends it at its own length. The line lasts ten times as long as the dip, so it is still
 * rising after the key has settled. DestroyPlatform cuts both short.
 */
#include "game/audio/PianoKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/SoundController.h"
#include "game/core/GameController.h"
#include "game/tower/PlatformManager.h"

engine::AnimationCurve PianoKey::DefaultPressCurve() {
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 6.0f}, {0.33f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

// Points the light line references at the clone's own objects, so that a copied key does not drive
// the original's line.
void PianoKey::RemapReferences(const engine::CloneMap& map) {
    lightLine = map.Map(lightLine.get());
    lightLineMeshRenderer = map.Map(lightLineMeshRenderer.get());
}

// The tag decides isFail, overwriting any earlier value, while the tower's materials only fill
// those still unset.
void PianoKey::Awake() {
    isFail = gameObject()->tag() == "Fail";
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) {
        if (!oriMat) oriMat = tower->pianoKeyOriMat;
        if (!beMat) beMat = tower->pianoKeyBeHitMat;
    }
}

engine::MeshRenderer* PianoKey::Renderer() const {
    return gameObject()->GetComponent<engine::MeshRenderer>();
}

void PianoKey::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject() || other.gameObject()->tag() != "Ball" || isFail) return;
    auto* own = gameObject()->GetComponent<engine::Collider>();
    if (own && !own->enabled()) return;
    if (!GameController::IsGameActive() || GameController::isPauseUI) return;
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->PlayPianoKey(keySoundType);
    Press();
    ShowLightLine();
    if (engine::MeshRenderer* r = Renderer(); r && beMat) r->SetSharedMaterial(beMat);
}

void PianoKey::PlayEffect() {
    if (!isFail) Press();
    ShowLightLine();
}

void PianoKey::Press() {
    // A hit during a press keeps the yaw already stored, so it is not read back from a tilted key.
    if (pressTime_ < 0.0f) yaw_ = transform()->localEulerAngles().y;
    pressTime_ = 0.0f;
    SetTilt(0.0f);
}

void PianoKey::ShowLightLine() {
    if (!lightLine) return;
    lineTime_ = 0.0f;
    if (lightLineMeshRenderer) {
        lightLineMeshRenderer->SetEnabled(true);
        if (!lightLineColorArr.empty()) {
            int pick = scene().random().Range(0, static_cast<int>(lightLineColorArr.size()));
            if (engine::Material* m = lightLineMeshRenderer->material())
                m->SetColor("_TintColor", lightLineColorArr[static_cast<size_t>(pick)]);
        }
    }
    lightLine->transform()->SetLocalScale({1, 0, 1});
}

void PianoKey::SetTilt(float share) {
    transform()->SetLocalEulerAngles({PressAngle * share, yaw_, 0});
}

void PianoKey::Update() {
    const float dt = time().deltaTime;
    if (pressTime_ >= 0.0f) {
        pressTime_ += dt;
        if (pressTime_ >= PressSeconds) {
            EndPress();
        } else {
            // With the default curve, 0.05 s gives 0.05 / 0.15, about a third, where the curve
            // peaks and the tilt is near 3.5 degrees.
            SetTilt(pianoKeyAnimaCurve.Evaluate(pressTime_ / PressSeconds));
        }
    }
    if (lineTime_ >= 0.0f) {
        lineTime_ += dt;
        if (lineTime_ >= LightLineSeconds) {
            EndLightLine();
        } else if (lightLine) {
            float share = pianoLightLineAnimaCurve.Evaluate(lineTime_ / LightLineSeconds);
            lightLine->transform()->SetLocalScale({1, LightLineHeight * share, 1});
        }
    }
}

void PianoKey::EndPress() {
    pressTime_ = -1.0f;
    SetTilt(0.0f);
    if (engine::MeshRenderer* r = Renderer(); r && oriMat && !isFail) r->SetSharedMaterial(oriMat);
}

// Only hides the line; its last height stays until ShowLightLine or DestroyPlatform flattens it.
void PianoKey::EndLightLine() {
    lineTime_ = -1.0f;
    if (lightLineMeshRenderer) lightLineMeshRenderer->SetEnabled(false);
}

void PianoKey::DestroyPlatform() {
    EndLightLine();
    if (lightLine) lightLine->transform()->SetLocalScale({1, 0, 1});
    // SetTilt also writes yaw_, which is 0 before the first press, so an idle key must be left
    // alone or it could turn.
    if (pressTime_ >= 0.0f) {
        pressTime_ = -1.0f;
        SetTilt(0.0f);
    }
    if (engine::MeshRenderer* r = Renderer(); r && oriMat && !isFail) r->SetSharedMaterial(oriMat);
}
