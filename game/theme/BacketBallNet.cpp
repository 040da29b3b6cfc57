#include "game/theme/BacketBallNet.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/ParticleSystemController.h"

namespace {

engine::Animator* FindAnimator(engine::GameObject& object) {
    if (auto* own = object.GetComponent<engine::Animator>()) return own;
    for (engine::Transform* child : object.transform()->children()) {
        if (auto* found = FindAnimator(*child->gameObject())) return found;
    }
    return nullptr;
}

}  // namespace

void BacketBallNet::Awake() {
    anima_ = FindAnimator(*gameObject());
    // Room for the goal bursts a drop shows on the pivot (one lives 1.5 s), so the first of a net in play
    // does not grow its children.
    if (engine::Transform* pivot = Pivot()) pivot->ReserveChildren(pivot->childCount() + 2);
    // The swish plays over the turn clips and the idle sway: it is on the animator's top layer.
    if (anima_) {
        if (engine::AnimationState* pass = anima_->State(passClipName))
            pass->layer = engine::Animator::kLayers - 1;
    }
}

void BacketBallNet::OnEnable() {
    if (isInit) return;
    isInit = true;
    Messenger::AddListener(ConstantVar::Messenger_RotateCW, this, &BacketBallNet::PlayCWClipName);
    Messenger::AddListener(ConstantVar::Messenger_RotateCCW, this, &BacketBallNet::PlayCCWClipName);
    Messenger::AddListener(ConstantVar::Messenger_GetButtonUp, this, &BacketBallNet::GetButtonUp);
}

void BacketBallNet::OnDisable() {
    isInit = false;
    Messenger::RemoveListener(ConstantVar::Messenger_RotateCW, this, &BacketBallNet::PlayCWClipName);
    Messenger::RemoveListener(ConstantVar::Messenger_RotateCCW, this, &BacketBallNet::PlayCCWClipName);
    Messenger::RemoveListener(ConstantVar::Messenger_GetButtonUp, this, &BacketBallNet::GetButtonUp);
}

void BacketBallNet::PlayPassAnim() {
    if (anima_) anima_->CrossFade(passClipName, FadeSeconds);
    if (ParticleSystemController* effects = ParticleSystemController::InstanceOrNull())
        effects->ShowGoalEffect(Pivot());
}

void BacketBallNet::PlayCWClipName() {
    if (anima_) anima_->CrossFade(cwClipName, FadeSeconds);
}

void BacketBallNet::PlayCCWClipName() {
    if (anima_) anima_->CrossFade(ccwClipName, FadeSeconds);
}

engine::Transform* BacketBallNet::Pivot() const {
    engine::Transform* rim = transform()->Find(RimPath);
    return rim ? rim->Find(PivotName) : nullptr;
}
