/*
 * Switches a ball model between its normal and red looks by swapping the shared material of each
 * renderer collected in Awake. Bus messages and direct calls all end in Apply, which does the swap
 * and remembers what to restore. The flag heldForTheWin_ decides whether a contact may end the red
 * look; only BeOri clears it. Awake has to run before the first Apply, since until then there are
 * no parts to recolour.
 */
#include "game/theme/BallChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void BallChangeColor::RemapReferences(const engine::CloneMap& map) {
    // Without this step a copied model would go on recolouring the original's renderers. The
    // remembered materials are not remapped, so copy and original share them.
    ps = map.Map(ps.get());
    for (Part& part : parts_) part.renderer = map.Map(part.renderer.get());
}

void BallChangeColor::Awake() {
    if (!parts_.empty()) return;  // a copy of a running model keeps the originals' parts, remapped
    const auto renderers = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    parts_.reserve(renderers.size());
    for (engine::MeshRenderer* renderer : renderers) parts_.push_back({renderer, renderer->sharedMaterial()});
}

void BallChangeColor::OnDestroy() {
    RemoveListener();
}

void BallChangeColor::AddListener() {
    if (!isListening) {
        Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &BallChangeColor::PassPlatform);
        Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this,
                               &BallChangeColor::BallHitCollider);
        isListening = true;
    }
    // Runs even if the model was already listening, so each call also drops a look held for a win.
    BeOri();
}

void BallChangeColor::RemoveListener() {
    if (!isListening) return;
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &BallChangeColor::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &BallChangeColor::BallHitCollider);
    isListening = false;
}

void BallChangeColor::Apply(Look look) {
    const bool red = look == Look::Red;
    for (Part& part : parts_) {
        engine::MeshRenderer* renderer = part.renderer.get();
        if (!renderer) continue;
        // What the part wears now is its own, unless it is the red one: a material given to it since it
        // woke (a copy made to recolour it) comes back too.
        if (red && renderer->sharedMaterial() != redMat) part.own = renderer->sharedMaterial();
        // Normal prefers mMat over the part's own material. If the chosen one is null, the
        // renderer keeps what it wears.
        const std::shared_ptr<engine::Material>& material = red ? redMat : (mMat ? mMat : part.own);
        if (material) renderer->SetSharedMaterial(material);
    }
    if (ps) ps->startColor = red ? redColor : oriColor;
    // Only the trace is skipped for a repeated look; the materials and the particle colour above
    // are set again on every call.
    if (look == look_) return;
    look_ = look;
    TraceLook(scene(), "BallChangeColor", gameObject()->name(), red ? "red" : "normal");
}

void BallChangeColor::BeRed() {
    Apply(Look::Red);
}

void BallChangeColor::BeRedForTheWin() {
    heldForTheWin_ = true;
    Apply(Look::Red);
}

void BallChangeColor::BeOri() {
    heldForTheWin_ = false;
    Apply(Look::Normal);
}

void BallChangeColor::BallHitCollider() {
    if (!heldForTheWin_) Apply(Look::Normal);
}

void BallChangeColor::PassPlatform(int n) {
    // With triggerPlatformCount at 0 the limit is 2, so n = 3 is the first to turn red; with 1 the
    // limit is 4 and n = 5 is the first.
    if (n > 2 * (triggerPlatformCount + 1)) BeRed();
}
