#include "game/theme/BallChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void BallChangeColor::RemapReferences(const engine::CloneMap& map) {
    ps = map.Map(ps.get());
    mRenderer = map.Map(mRenderer.get());
}

// Without an `mMat` the normal look is the material the model's renderer came with.
void BallChangeColor::Awake() {
    if (!mRenderer) mRenderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    if (mRenderer) ownMat_ = mRenderer->sharedMaterial();
}

void BallChangeColor::OnDestroy() {
    RemoveListener();
}

void BallChangeColor::AddListener() {
    if (!isListening) {
        Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &BallChangeColor::PassPlatform);
        Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &BallChangeColor::BallHitCollider);
        isListening = true;
    }
    BeOri();
}

void BallChangeColor::RemoveListener() {
    if (!isListening) return;
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &BallChangeColor::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this, &BallChangeColor::BallHitCollider);
    isListening = false;
}

void BallChangeColor::Apply(Look look) {
    const bool red = look == Look::Red;
    const std::shared_ptr<engine::Material>& material = red ? redMat : (mMat ? mMat : ownMat_);
    if (mRenderer && material) mRenderer->SetSharedMaterial(material);
    if (ps) ps->startColor = red ? redColor : oriColor;
    if (look == look_) return;
    look_ = look;
    TraceLook(scene(), "BallChangeColor", gameObject()->name(), red ? "red" : "normal");
}

void BallChangeColor::BeRed() {
    Apply(Look::Red);
}

void BallChangeColor::BeOri() {
    Apply(Look::Normal);
}

void BallChangeColor::PassPlatform(int n) {
    if (n > 2 * (triggerPlatformCount + 1)) BeRed();
}
