#include "game/bot/RingShape.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/RingSectorCollider.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PartTween.h"
#include "game/tower/PlatformRotate.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kSwingSlackFrames = 2.0f;  // how far off the ball's meeting with a ring may be

float WorldYaw(const engine::Transform& t) {
    engine::Vector3 f = t.forward();
    return engine::Repeat360(glm::degrees(std::atan2(f.x, f.z)));
}

RingShape::Swing ReadSwing(const engine::Transform& ring, const PlatformRotate& swing, float width,
                           bool hazard) {
    RingShape::Swing s;
    s.hazard = hazard;
    s.width = width;
    s.from = WorldYaw(ring) + swing.fromAngle;
    s.swept = engine::DeltaAngle(swing.fromAngle, swing.toAngle);
    s.speed = swing.speedR;
    const PartTween* tween = swing.tr.get();
    if (tween && tween->enabled() && tween->duration > 0.0f) s.tween = tween;
    return s;
}

}  // namespace

bool IsRing(const engine::Transform& entry) {
    for (engine::Transform* part : entry.children()) {
        if (part->gameObject()->tag() != "Untagged") return true;
    }
    return false;
}

RingShape ReadRing(const engine::Transform& ring, int entryIndex) {
    RingShape shape;
    shape.y = ring.position().y;
    shape.entryIndex = entryIndex;
    std::vector<Arc> keys, hazards, covered;
    for (engine::Transform* part : ring.children()) {
        engine::GameObject* object = part->gameObject();
        if (!object->activeInHierarchy()) continue;
        auto* sector = object->GetComponent<engine::RingSectorCollider>();
        if (!sector || !sector->enabled()) continue;
        const bool hazard = object->CompareTag(ConstantVar::Tag_Fail);
        if (object->CompareTag(ConstantVar::Tag_Success)) shape.goal = true;
        if (const auto* swing = object->GetComponent<PlatformRotate>()) {
            shape.swings.push_back(ReadSwing(ring, *swing, sector->angle, hazard));
            continue;
        }
        const Arc arc{WorldYaw(*part) - sector->angle / 2.0f, sector->angle};
        covered.push_back(arc);
        if (hazard) hazards.push_back(arc);
        if (object->CompareTag(ConstantVar::Tag_Normal)) keys.push_back(arc);
    }
    shape.keys = YawSet::Of(keys);
    shape.hazards = YawSet::Of(hazards);
    shape.covered = YawSet::Of(covered);
    return shape;
}

Arc RingShape::SwingArc(const Swing& swing, float frames) const {
    if (!swing.tween) {
        const float low = swing.swept >= 0.0f ? swing.from : swing.from + swing.swept;
        return {engine::Repeat360(low - swing.width / 2.0f), std::abs(swing.swept) + swing.width};
    }
    const PartTween& t = *swing.tween;
    float factor = t.factor + frames / kFramesPerSecond / t.duration;
    factor -= std::floor(factor);
    const float yaw = swing.from + swing.swept * t.curve.Evaluate(factor);
    const float slack = swing.speed * kSwingSlackFrames / kFramesPerSecond;
    return {engine::Repeat360(yaw - swing.width / 2.0f - slack), swing.width + 2.0f * slack};
}

YawSet RingShape::HazardsAt(float frames) const {
    std::vector<Arc> moving;
    for (const Swing& s : swings) {
        if (s.hazard) moving.push_back(SwingArc(s, frames));
    }
    return moving.empty() ? hazards : hazards | YawSet::Of(moving);
}

YawSet RingShape::DropYaws(float frames, float ballHalfAngle, float margin, float crossing) const {
    std::vector<Arc> moving;
    for (const Swing& s : swings) {
        if (!s.tween) {
            moving.push_back(SwingArc(s, frames));  // its whole swing
            continue;
        }
        for (float f = frames - 1.0f; f < frames + crossing + 0.5f; f += 1.0f) moving.push_back(SwingArc(s, f));
    }
    const YawSet open = ~(moving.empty() ? covered : covered | YawSet::Of(moving));
    return open.Shrunk(ballHalfAngle + margin);
}

YawSet RingShape::BounceYaws(float frames, float ballHalfAngle, float margin) const {
    YawSet under = keys;
    for (const Swing& s : swings) {
        // A swinging key is sure under the ball only well inside where it is then.
        if (!s.hazard && s.tween) under = under | YawSet::Of({SwingArc(s, frames)}).Shrunk(2.0f * margin);
    }
    return under & ~HazardsAt(frames).Grown(ballHalfAngle + margin);
}
