#pragma once
// UpAndDownPart: a ring part that goes out along y and back on one property of its transform, driven by a
// looping tween from the part's one end to its other and back (the other axes held at the property's rest
// value). It keeps moving while its ring flies apart unless the ring pass freezes it.
//
// Its two kinds differ only in the property and in the names their prefab fields and calls go by:
// PlatformScale grows and shrinks the part's height, from (1, fromScaleY, 1) to (1, toScaleY, 1);
// PlatformVerticalMove raises and sinks it, from (0, fromPosY, 0) to (0, toPosY, 0). The ring pass freezes
// only the rising parts, which move again once the piece is next enabled.
#include "game/tower/MovingPart.h"

// `Part` names its property (kProperty), the other axes' value (kRest), its two ends (kFrom, kTo) and its
// tween (kTween).
template <class Part>
class UpAndDownPart : public MovingPart {
public:
    float speed = 5.0f;

    void Start() override {
        const Part& part = static_cast<const Part&>(*this);
        BeginUpAndDown(Part::kProperty, Part::kRest, part.*Part::kFrom, part.*Part::kTo, speed);
    }

protected:
    UpAndDownPart() = default;
    UpAndDownPart(const UpAndDownPart& other) : MovingPart(other), speed(other.speed) {}

    engine::Ref<PartTween>& Tween() override { return static_cast<Part&>(*this).*Part::kTween; }
};

class PlatformScale final : public UpAndDownPart<PlatformScale> {
    ENGINE_COMPONENT(PlatformScale)

    PlatformScale() = default;
    PlatformScale(const PlatformScale& other)
        : UpAndDownPart(other), fromScaleY(other.fromScaleY), toScaleY(other.toScaleY) {}

    float fromScaleY = 1.0f;
    float toScaleY = 5.0f;
    engine::Ref<PartTween> ts;

    void StopRotate() { SetMoving(false); }
    void StartRotate() { SetMoving(true); }

    static constexpr PartTween::Property kProperty = PartTween::Property::LocalScale;
    static constexpr float kRest = 1.0f;
    static constexpr float PlatformScale::*kFrom = &PlatformScale::fromScaleY;
    static constexpr float PlatformScale::*kTo = &PlatformScale::toScaleY;
    static constexpr engine::Ref<PartTween> PlatformScale::*kTween = &PlatformScale::ts;
};

class PlatformVerticalMove final : public UpAndDownPart<PlatformVerticalMove> {
    ENGINE_COMPONENT(PlatformVerticalMove)

    PlatformVerticalMove() = default;
    PlatformVerticalMove(const PlatformVerticalMove& other)
        : UpAndDownPart(other), fromPosY(other.fromPosY), toPosY(other.toPosY) {}

    float fromPosY = 0.0f;
    float toPosY = 5.0f;
    engine::Ref<PartTween> tp;

    void StopMove() { SetMoving(false); }
    void StartMove() { SetMoving(true); }

    static constexpr PartTween::Property kProperty = PartTween::Property::LocalPosition;
    static constexpr float kRest = 0.0f;
    static constexpr float PlatformVerticalMove::*kFrom = &PlatformVerticalMove::fromPosY;
    static constexpr float PlatformVerticalMove::*kTo = &PlatformVerticalMove::toPosY;
    static constexpr engine::Ref<PartTween> PlatformVerticalMove::*kTween = &PlatformVerticalMove::tp;
};
