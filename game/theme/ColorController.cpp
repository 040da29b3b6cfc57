/*
 * Recolours the scene at each run start from the current level number. Apart from the background,
 * whose renderer is given another material, it copies colours into materials that are already in
 * use, so whatever wears them changes without being touched. The chosen set is stored in currSet_,
 * which the delayed sprite change reads when it fires.
 */
#include "game/theme/ColorController.h"

#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"

namespace {

constexpr int kSets = 5;

// The set's entry of a list, or null when the scene gave fewer.
const ColorController::MaterialPtr& Entry(const std::vector<ColorController::MaterialPtr>& list, int i) {
    // Static because the function returns a reference, which must outlive the call.
    static const ColorController::MaterialPtr none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}

void CopyColor(engine::Material* to, const engine::Material* from, const char* property) {
    // If either material is missing, the target keeps the colour it had.
    if (to && from) to->SetColor(property, from->GetColor(property));
}

void CopyGradient(const ColorController::MaterialPtr& to, const ColorController::MaterialPtr& from) {
    CopyColor(to.get(), from.get(), "_TopColor");
    CopyColor(to.get(), from.get(), "_BottomColor");
}

}  // namespace

int ColorController::ColorSetOfLevel(int level) {
    // Level 4 gives 6 % 5 = 1. Level -4 gives -2, as C++ keeps the sign of the dividend, and
    // adding 5 makes it 3.
    int r = (level + 2) % kSets;
    return r < 0 ? r + kSets : r;  // a damaged stored level may be negative
}

int ColorController::BallSetOf(int i, bool isGreenBg) {
    if (isGreenBg && i == 1) return 2;
    if (isGreenBg && i == 4) return 3;
    return i;
}

int ColorController::TriggerSetOf(int i, bool isGreenBg) {
    return isGreenBg && i == 2 ? 1 : i;
}

void ColorController::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &ColorController::ChnageScene_Simple);
}

void ColorController::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &ColorController::ChnageScene_Simple);
}

void ColorController::ChnageScene_Simple() {
    const int i = ColorSetOfLevel(PlayerPrefsManger::CURRLEVEL());
    const bool green = GameController::isGreenBg;
    currSet_ = i;
    if (simpleBgRenderer && Entry(simpleBgMats, i))
        simpleBgRenderer->SetSharedMaterial(Entry(simpleBgMats, i));
    CopyGradient(triggerMat, Entry(triggerMatss, TriggerSetOf(i, green)));

    // Only the newest run's sprite name is applied, a second after its start.
    CancelInvoke("ChangeSprites");
    Invoke("ChangeSprites", 1.0f, &ColorController::ChangeSprites);

    // On level 4 with the green background, i is 1 and b is 2: the ball and its effects take entry
    // 2, while the smashed pieces below take entry 1.
    const int b = BallSetOf(i, green);
    CopyGradient(ballMat, Entry(ballMatArr, b));
    if (setBallEffects) setBallEffects(b);
    CopyGradient(beShockPlatformMat, Entry(ballMatArr, i));  // the run's set, not the ball's
    CopyColor(cylinderShadowMat.get(), Entry(cylinderShadowMatArr, i).get(), "_MainColor");
    CopyColor(platformShadowMat.get(), Entry(platformShadowMatArr, i).get(), "_MainColor");
}

void ColorController::ChangeSprites() {
    // Covers both -1, before any run has started, and a name list too short for the set: with
    // three names, set 3 leaves the sprites as they are.
    if (currSet_ < 0 || currSet_ >= static_cast<int>(spriteNameArr.size())) return;
    for (const auto& sprite : animaSpriteArr) {
        // Calling an empty std::function would throw, so unset entries are skipped.
        if (sprite) sprite(spriteNameArr[static_cast<size_t>(currSet_)]);
    }
}
