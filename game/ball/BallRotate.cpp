#include "game/ball/BallRotate.h"

#include "engine/core/Transform.h"
#include "engine/ui/tween/TweenRotation.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/ThemeManager.h"
#include "game/theme/ThemeType.h"

void BallRotate::Awake() {
    MSingleton::Awake();
    Messenger::AddListener(ConstantVar::Messenger_BallHitPlatform, this, &BallRotate::RePlayRotateAnim);
    // The swing's tween waits on the node from the start, so the first bounce adds nothing.
    SwingTween();
}

void BallRotate::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitPlatform, this, &BallRotate::RePlayRotateAnim);
}

void BallRotate::SetBallRotate(bool isRot) {
    isRotate = isRot;
    if (isRot) {
        SwingTween();
        return;
    }
    transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (tr) tr->SetEnabled(false);
}

// The tween waiting on the node, given the swing's easing, length and timing when the swing is switched
// on, so a bounce only sets its angles (copying the curve at every bounce was work for nothing).
engine::TweenRotation* BallRotate::SwingTween() {
    auto* tween = gameObject()->GetComponent<engine::TweenRotation>();
    if (!tween) {
        tween = gameObject()->AddComponent<engine::TweenRotation>();
        tween->SetEnabled(false);
    }
    tween->duration = duration;
    tween->style = engine::Tweener::Style::Once;
    tween->curve = curve;
    tween->ignoreTimeScale = false;
    return tween;
}

void BallRotate::RePlayRotateAnim() {
    if (!isRotate) return;
    const ThemeManager* theme = ThemeManager::InstanceOrNull();
    if (theme && theme->themeType == ThemeType::football01) return;
    // Set up in place (TweenRotation::Begin would make its curve anew at every bounce).
    auto* tween = gameObject()->GetComponent<engine::TweenRotation>();
    if (!tween) tween = SwingTween();
    tween->from = {0.0f, dir * SwingHalfAngle + SwingCentre, 0.0f};
    tween->to = {0.0f, -dir * SwingHalfAngle + SwingCentre, 0.0f};
    tween->ResetToBeginning();
    tween->PlayForward();
    tr = tween;
    dir = -dir;
}
