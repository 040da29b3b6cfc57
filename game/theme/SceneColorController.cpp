/*
 * Tints the background and column materials during a streak and fades an overlay as the story
 * level advances. Messages drive it: Pass picks target colours and may start a stage, HitCollier
 * stops the tint, and StartGame resets the stages. Update does the gradual work, moving the
 * materials towards the targets while isChange is set and running at most one overlay fade at a
 * time. Awake must come first, since it copies the scene data into the working fields the other
 * methods use.
 */
#include "game/theme/SceneColorController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/services/Platform.h"

namespace {

// A colour lerp whose factor is kept to 0..1, so a long frame cannot overshoot the target.
engine::Color Blend(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

void SetShow(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The switch is a replaceable function, asked again on each Pass, and an empty one counts as off.
SceneColorController::SceneColorController() : isChangeColorOn(&ABTest::IsBgCylinderChangeColor) {}

void SceneColorController::Awake() {
    basketballBgMat = pianoBgMat;
    basketballCylinderMat = pianoCylinderMat;
    if (basketballBgMat) basketballBgMat->SetRenderQueue(engine::render_queue::geometry);
    basketballBgOriColor = pianoBgOriColor;
    basketballBgGrowColor = pianoGrowColor;
    basketballCylinderOriColor = pianoCylinderOriColor;
    basketballCylinderGrowColor = pianoCylinderGrowColor;
    if (basketballBgMat) basketballBgMat->SetColor("_MainColor", basketballBgOriColor);
    if (basketballCylinderMat) basketballCylinderMat->SetColor("_RimColor", basketballCylinderOriColor);
    // With colour lists in use, the background list's length replaces the default of 6 as the
    // limit for the streak index in Pass.
    if (isUseManyColor) maxCount = static_cast<int>(pianoBgGrowColorArr.size());
    // Each listener added here has its match in OnDestroy, so that no message is sent to this
    // component once it is gone.
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &SceneColorController::StartGame);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &SceneColorController::Pass);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &SceneColorController::HitCollier);
}

void SceneColorController::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &SceneColorController::StartGame);
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &SceneColorController::Pass);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &SceneColorController::HitCollier);
}

void SceneColorController::Start() {
    if (Platform::GetPhoneModel() == "SM-T210" && basketballCylinderMat) {
        basketballCylinderMat->SetShader("Diffuse");
        // From here on the flag keeps SetNewCylinderColor and Update from writing _RimColor to the
        // column.
        isCylinderNormalMat = true;
    }
}

void SceneColorController::StartGame() {
    StopFades();
    SetShow(effect02, false);
    SetShow(effect03, false);
    // Alpha 0 hides the overlay at the start of a run; the stage 2 fade brings it back up.
    SetOverlay({bgOriColor.r, bgOriColor.g, bgOriColor.b, 0.0f});
    currProcess = 1;
    // EnterStage3 overwrites this base colour with the red one, so a new run has to restore it.
    basketballBgOriColor = pianoBgOriColor;
}

void SceneColorController::Pass(int count) {
    if (!isChangeColorOn || !isChangeColorOn()) return;
    const float process = getProcess ? getProcess() : 0.0f;
    if (GameController::CurrGameType() == GameType::Story) {
        // The else allows one stage per pass: a jump from 0.3 to 0.7 enters stage 2 now and stage
        // 3 on the next pass. Outside story mode the stages are skipped but the tint below still
        // runs.
        if (currProcess == 1 && process > 0.333f) {
            EnterStage2();
        } else if (currProcess == 2 && process > 0.666f) {
            EnterStage3();
        }
    }
    isChange = true;
    // The index is held between 0 and maxCount - 1: with a limit of 6, a count of 9 uses entry 5.
    // An empty list gives 0, which the size checks below turn away, so the computed blend is used
    // instead.
    const int k = std::max(0, std::min(count, maxCount - 1));
    if (isUseManyColor && k < static_cast<int>(pianoBgGrowColorArr.size()) &&
        k < static_cast<int>(pianoCylinderGrowColorArr.size())) {
        targetBasketballBgMatColor = pianoBgGrowColorArr[static_cast<size_t>(k)];
        targetBasketballCylinderMatColor = pianoCylinderGrowColorArr[static_cast<size_t>(k)];
    } else {
        // The tint grows by a sixth per ring: count 0 gives 1/6, count 2 gives one half, and from
        // count 5 on it is the full grow colour.
        const float f = std::min((static_cast<float>(count) + 1.0f) / 6.0f, 1.0f);
        targetBasketballBgMatColor = Blend(basketballBgOriColor, basketballBgGrowColor, f);
        targetBasketballCylinderMatColor = Blend(basketballCylinderOriColor, basketballCylinderGrowColor, f);
    }
}

void SceneColorController::HitCollier() {
    // The colours stay at whatever the blend had reached; nothing here moves them back.
    isChange = false;
}

void SceneColorController::SetNewCylinderColor(engine::Color oriColor) {
    basketballCylinderOriColor = oriColor;
    if (basketballCylinderMat && !isCylinderNormalMat) basketballCylinderMat->SetColor("_RimColor", oriColor);
}

void SceneColorController::Update() {
    const float dt = time().deltaTime;
    if (isChange) {
        // Each frame covers a share of what is left, so the change slows as it nears the target.
        // At speed 20 a frame of 1/60 s covers a third, and one of 0.05 s or longer lands on the
        // target at once.
        const float t = crossSpeed * dt;
        for (const MaterialPtr& m : {basketballBgMat, bgMat}) {
            if (m) m->SetColor("_MainColor", Blend(m->GetColor("_MainColor"), targetBasketballBgMatColor, t));
        }
        if (basketballCylinderMat && !isCylinderNormalMat) {
            engine::Color rim = basketballCylinderMat->GetColor("_RimColor");
            basketballCylinderMat->SetColor("_RimColor", Blend(rim, targetBasketballCylinderMatColor, t));
        }
    }
    if (fadeStage_ == 0) return;
    fadeTime_ += dt;
    // Stage 2 fades the overlay in by its alpha over one second; stage 3 blends its colour from
    // bgOriColor to bgRedColor in the same time.
    if (fadeStage_ == 2) {
        SetOverlay({bgOriColor.r, bgOriColor.g, bgOriColor.b, std::min(fadeTime_, 1.0f)});
    } else {
        SetOverlay(Blend(bgOriColor, bgRedColor, fadeTime_));
    }
    // The stage is cleared only after the overlay was written with a time past 1, so the fade ends
    // exactly on its final colour.
    if (fadeTime_ > 1.0f) fadeStage_ = 0;
}

void SceneColorController::EnterStage2() {
    SetShow(effect02, true);
    fadeStage_ = 2;
    fadeTime_ = 0.0f;
    currProcess = 2;
}

void SceneColorController::EnterStage3() {
    SetShow(effect03, true);
    fadeStage_ = 3;
    fadeTime_ = 0.0f;
    currProcess = 3;
    // Later tints in this run start from the red, matching the overlay's new colour.
    basketballBgOriColor = bgRedColor;
}

void SceneColorController::StopFades() {
    fadeStage_ = 0;
}

void SceneColorController::SetOverlay(const engine::Color& color) {
    if (!effect02BgRenderer) return;
    if (engine::Material* m = effect02BgRenderer->material()) m->SetColor("_MainColor", color);
}
