/*
 * Moves a particle effect and a wind zone along the progress bar and decides when the sparks play.
 * Slider messages carry the bar's fraction and the world positions of its two labels; Anchor
 * carries each label from the UI view into another camera's view, and the object is placed between
 * the results. Pass messages start the sparks and push back a delayed StopPS, while fail, success
 * and type changes stop them at once. Awake and OnDestroy pair the subscriptions.
 */
#include "game/ui/LevelProcessEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/theme/ThemeManager.h"

void LevelProcessEffect::Subscribe(bool on) {
    // Both directions run through one list, so a message added here is also removed in OnDestroy.
    auto apply = [on](const char* name, auto* receiver, auto method) {
        if (on) {
            Messenger::AddListener(name, receiver, method);
        } else {
            Messenger::RemoveListener(name, receiver, method);
        }
    };
    apply(ConstantVar::Messenger_OnValueChanged, this, &LevelProcessEffect::SliderValueChanged);
    apply(ConstantVar::Messenger_PassPlatform, this, &LevelProcessEffect::PassPlatform);
    apply(ConstantVar::Messenger_GameFail, this, &LevelProcessEffect::HidePS);
    apply(ConstantVar::Messenger_GameSuccess, this, &LevelProcessEffect::HidePS);
    apply(ConstantVar::Messenger_ChangeGameType, this, &LevelProcessEffect::ChangeType);
}

void LevelProcessEffect::Awake() {
    Subscribe(true);
}

void LevelProcessEffect::OnDestroy() {
    Subscribe(false);
}

engine::Vector3 LevelProcessEffect::Anchor(const engine::Camera& camera, const engine::Vector3& label,
                                           const engine::Vector3& offset) const {
    const engine::UiRoot* ui = uiRoot2DCamera.get();
    if (!ui) return label + offset;
    const engine::Vector3 screen = ui->WorldToScreenPoint(label);
    // Dividing by the pixel size gives a 0 to 1 position that another camera can use; z sets the
    // depth in front of it.
    const engine::Vector3 viewport{screen.x / static_cast<float>(ui->screenWidth()),
                                   screen.y / static_cast<float>(ui->screenHeight()), distance};
    return camera.ViewportToWorldPoint(viewport) + offset;
}

void LevelProcessEffect::SliderValueChanged(float process, engine::Vector3 left, engine::Vector3 right) {
    if (const engine::Camera* effects = uiRoot3DCamera.get()) {
        const engine::Vector3 from = Anchor(*effects, left, {1.0f, -3.0f, 0.0f});
        const engine::Vector3 to = Anchor(*effects, right, {1.0f, 3.0f, 0.0f});
        // Process 0 lands on the left anchor, 1 on the right, 0.25 a quarter of the way.
        transform()->SetPosition(from + (to - from) * process);
    }
    const engine::Camera* main = MainCamera();
    if (windZone && main) {
        const engine::Vector3 from = Anchor(*main, left, {0.0f, -3.0f, 0.0f});
        const engine::Vector3 to = Anchor(*main, right, {0.0f, 3.0f, 0.0f});
        windZone->transform()->SetPosition(from + (to - from) * process);
    }
}

const engine::Camera* LevelProcessEffect::MainCamera() {
    const engine::Camera* kept = mainCamera_.get();
    if (!kept || !kept->IsActive() || !kept->gameObject()->CompareTag("MainCamera")) {
        mainCamera_ = engine::Camera::Main(scene());
    }
    return mainCamera_.get();
}

void LevelProcessEffect::PassPlatform(int /*continuousCount*/) {
    const ThemeManager* theme = ThemeManager::InstanceOrNull();
    if (!theme || !theme->IsShowProcessEffect()) return;
    if (GameController::CurrGameType() == GameType::Endless) {
        StopPS();
        if (windZone) windZone->SetActive(false);
    } else if (!isShow) {
        // isShow keeps a pass during play from starting the sparks again; StopPS clears it, so the
        // next pass can.
        isShow = true;
        for (engine::ParticleRenderer* p : {ps.get(), ps2.get()}) {
            if (!p) continue;
            p->SetEnabled(true);
            p->Play();
        }
        if (windZone) windZone->SetActive(true);
    }
    // A pass that gets here restarts the count: passes at 0 s and 2 s stop the sparks at 5 s, not
    // 3 s.
    CancelInvoke("StopPS");
    Invoke("StopPS", StopDelay, &LevelProcessEffect::StopPS);
}

void LevelProcessEffect::StopPS() {
    isShow = false;
    for (engine::ParticleRenderer* p : {ps.get(), ps2.get()}) {
        if (p) p->Stop();
    }
}

void LevelProcessEffect::HidePS() {
    StopPS();
}

void LevelProcessEffect::ChangeType(GameType type) {
    StopPS();
    if (windZone) windZone->SetActive(type != GameType::Endless);
}
