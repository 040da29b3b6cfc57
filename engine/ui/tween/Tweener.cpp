#include "engine/ui/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Progress this close to an end counts as there: sums of frame times rarely land on it exactly.
constexpr float kEndSlack = 1e-5f;

}  // namespace

Tweener::Tweener(const Tweener& other)
    : Behaviour(other),
      duration(other.duration),
      delay(other.delay),
      style(other.style),
      curve(other.curve),
      ignoreTimeScale(other.ignoreTimeScale),
      factor_(other.factor_),
      direction_(other.direction_) {}

void Tweener::SetTweenFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Sample(factor_, false);
}

void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward() ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool finished) {
    OnUpdate(curve.Evaluate(std::clamp(factor, 0.0f, 1.0f)), finished);
}

void Tweener::StartOrFinish() {
    SetEnabled(true);
    if (duration <= 0.0f) {
        factor_ = 1.0f;
        Finish();
    }
}

void Tweener::Update() {
    const Time& t = time();
    const float now = ignoreTimeScale ? t.unscaledTime : t.time;
    const float delta = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
        return;
    }
    if (now < startTime_) return;
    // Only the part of this frame that lies after the delay counts.
    const float running = std::min(delta, now - startTime_);
    Advance(duration > 0.0f ? running / duration : 1.0f);
}

void Tweener::Advance(float amount) {
    factor_ += direction_ * amount;
    switch (style) {
        case Style::Loop:
            if (factor_ > 1.0f) factor_ -= std::floor(factor_);
            if (factor_ < 0.0f) factor_ -= std::floor(factor_);
            break;
        case Style::PingPong:
            // Past an end the progress bounces back by the overshoot and the direction turns.
            if (factor_ > 1.0f) {
                factor_ = 1.0f - (factor_ - std::floor(factor_));
                direction_ = -direction_;
            } else if (factor_ < 0.0f) {
                factor_ = -factor_;
                factor_ -= std::floor(factor_);
                direction_ = -direction_;
            }
            break;
        case Style::Once:
            if (duration <= 0.0f || (forward() && factor_ >= 1.0f - kEndSlack) ||
                (!forward() && factor_ <= kEndSlack)) {
                factor_ = forward() ? 1.0f : 0.0f;
                Finish();
                return;
            }
            break;
    }
    Sample(factor_, false);
}

void Tweener::Finish() {
    Sample(factor_, true);
    SetEnabled(false);
    // Listeners may play the tween again or change the listeners (see ListenerList).
    onFinished.Run();
}

}  // namespace engine
