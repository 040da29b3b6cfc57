/*
 * Steers one particle renderer through Set, where each handler passes only what it wants changed.
 * A pass picks rate and lifetime by the length of the streak, while a contact touches the material
 * alone. Set returns early without `ps`, which is why Trace, called only from there, can use it
 * unchecked.
 */
#include "game/theme/TrialChangeColor2.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void TrialChangeColor2::Awake() {
    Set(mMat, NormalRate, NormalLifetime);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &TrialChangeColor2::PassPlatform);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &TrialChangeColor2::BallHitCollider);
}

void TrialChangeColor2::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &TrialChangeColor2::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &TrialChangeColor2::BallHitCollider);
}

// A material of none leaves the one the particles have.
void TrialChangeColor2::Set(const std::shared_ptr<engine::Material>& material, float rate, float lifetime) {
    if (!ps) return;
    if (material) ps->SetSharedMaterial(material);
    if (rate >= 0.0f) ps->emissionRate = rate;
    if (lifetime >= 0.0f) ps->startLifetime = lifetime;
    Trace();
}

// "red 200/s" and the like, written when the material or the rate changes.
void TrialChangeColor2::Trace() {
    const bool red = redMat && ps->sharedMaterial() == redMat;
    // The lifetime is not compared, so a change in it alone writes nothing. `tracedRate_` starts
    // at -1, so the first call gets through.
    if (red == tracedRed_ && ps->emissionRate == tracedRate_) return;
    tracedRed_ = red;
    tracedRate_ = ps->emissionRate;
    char state[48];
    std::snprintf(state, sizeof state, "%s %.0f/s %.1fs", red ? "red" : "normal", ps->emissionRate,
                  ps->startLifetime);
    TraceLook(scene(), "TrialChangeColor2", gameObject()->name(), state);
}

void TrialChangeColor2::BallHitCollider() {
    Set(mMat, -1.0f, -1.0f);
}

void TrialChangeColor2::PassPlatform(int n) {
    const int perRing = triggerPlatformCount + 1;
    // The longest streak is tested first, as it would also satisfy the test below. If
    // `triggerPlatformCount` were 1, `perRing` would be 2: n up to 4 is normal, 5 and 6 are hot, 7
    // and more are hottest. The hottest step passes no material, so it keeps the one set before
    // it.
    if (n > 3 * perRing) {
        Set(nullptr, HottestRate, HotLifetime);
    } else if (n > 2 * perRing) {
        Set(redMat, HotRate, HotLifetime);
    } else {
        Set(nullptr, NormalRate, NormalLifetime);
    }
}
