/*
 * Answers where a ring is open, safe or deadly some frames ahead. SwingArc places one swinging
 * part, and the other methods join its arcs with the fixed sets, then shrink or widen the result
 * by the ball's half-width and the margin.
 */
#include "game/bot/RingShape.h"

#include <cmath>

#include "engine/core/Math.h"
#include "game/tower/PartTween.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kSwingSlackFrames = 2.0f;  // how far off the ball's meeting with a ring may be

}  // namespace

Arc RingShape::SwingArc(const Swing& swing, float frames) const {
    if (!swing.tween) {
        // From 100 sweeping -40 with width 20, low is 60 and the arc runs from 50 to 110.
        const float low = swing.swept >= 0.0f ? swing.from : swing.from + swing.swept;
        return {engine::Repeat360(low - swing.width / 2.0f), std::abs(swing.swept) + swing.width};
    }
    const PartTween& t = *swing.tween;
    // Wraps into the next cycle: factor 0.9, 30 frames and a 2 second duration give 1.15, so 0.15.
    float factor = t.factor + frames / kFramesPerSecond / t.duration;
    factor -= std::floor(factor);
    const float yaw = swing.from + swing.swept * t.curve.Evaluate(factor);
    const float slack = swing.speed * kSwingSlackFrames / kFramesPerSecond;
    return {engine::Repeat360(yaw - swing.width / 2.0f - slack), swing.width + 2.0f * slack};
}

YawSet RingShape::HazardsAt(float frames) const {
    YawSet all = hazards;
    for (const Swing& s : swings) {
        if (s.hazard) all.Add(SwingArc(s, frames));
    }
    return all;
}

YawSet RingShape::DropYaws(float frames, float ballHalfAngle, float margin, float crossing) const {
    YawSet shut = covered;
    for (const Swing& s : swings) {
        if (!s.tween) {
            shut.Add(SwingArc(s, frames));  // its whole swing
            continue;
        }
        // Starts a frame early: meeting at 10 with crossing 3 tests frames 9 to 13.
        for (float f = frames - 1.0f; f < frames + crossing + 0.5f; f += 1.0f) shut.Add(SwingArc(s, f));
    }
    return (~shut).Shrunk(ballHalfAngle + margin);
}

YawSet RingShape::BounceYaws(float frames, float ballHalfAngle, float margin) const {
    YawSet under = keys;
    for (const Swing& s : swings) {
        // A swinging key is sure under the ball only well inside where it is then.
        if (!s.hazard && s.tween) under = under | YawSet::Of({SwingArc(s, frames)}).Shrunk(2.0f * margin);
    }
    return under & ~HazardsAt(frames).Grown(ballHalfAngle + margin);
}
