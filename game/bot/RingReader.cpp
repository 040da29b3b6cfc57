/*
 * Turns a ring's transform into a RingShape in world yaw. Read first gets the ring's kept parts
 * from PartsOf, which tests them with StillTheSame and refills them with LookUp if they are stale.
 * It then sorts the parts that are on into swings or fixed arcs. The kept rings and the read
 * counter are shared between calls, so reads change the reader's state.
 */
#include "game/bot/RingReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/RingSectorCollider.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PartTween.h"
#include "game/tower/PlatformRotate.h"

namespace {

// Measured from +z towards +x: a forward of (1, 0, 0) gives 90.
float WorldYaw(const engine::Transform& t) {
    engine::Vector3 f = t.forward();
    return engine::Repeat360(glm::degrees(std::atan2(f.x, f.z)));
}

RingShape::Swing ReadSwing(const engine::Transform& ring, const PlatformRotate& swing, float width,
                           bool hazard) {
    RingShape::Swing s;
    s.hazard = hazard;
    s.width = width;
    // The swing's angles are relative to the ring, so the ring's own yaw is added; the sweep needs
    // no such shift.
    s.from = WorldYaw(ring) + swing.fromAngle;
    s.swept = engine::DeltaAngle(swing.fromAngle, swing.toAngle);
    s.speed = swing.speedR;
    const PartTween* tween = swing.tr.get();
    // SwingArc divides by the duration, so a tween of zero length must not get through. Without a
    // tween the part counts for its whole swing.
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

// Must pass before the kept raw sector and swing pointers are used again; a component count that
// differs is enough to fail it.
bool RingReader::StillTheSame(const Ring& kept) {
    const engine::Transform* ring = kept.ring.get();
    if (!ring || ring->children() != kept.children) return false;
    for (const Part& part : kept.parts) {
        const engine::GameObject* object = part.object.get();
        if (!object || object->components().size() != part.components) return false;
    }
    return true;
}

void RingReader::LookUp(const engine::Transform& ring, Ring& kept) {
    kept.ring = const_cast<engine::Transform*>(&ring);
    kept.children = ring.children();
    // Parts are refilled in child order, so parts[i] always belongs to children[i]; Read relies on
    // that pairing.
    kept.parts.clear();
    for (engine::Transform* child : ring.children()) {
        engine::GameObject* object = child->gameObject();
        Part part;
        part.object = object;
        part.components = object->components().size();
        part.sector = object->GetComponent<engine::RingSectorCollider>();
        part.swing = object->GetComponent<PlatformRotate>();
        part.hazard = object->CompareTag(ConstantVar::Tag_Fail);
        part.goal = object->CompareTag(ConstantVar::Tag_Success);
        part.key = object->CompareTag(ConstantVar::Tag_Normal);
        kept.parts.push_back(part);
    }
}

const RingReader::Ring& RingReader::PartsOf(const engine::Transform& ring) {
    ++reads_;
    auto found =
        std::find_if(rings_.begin(), rings_.end(), [&](const Ring& r) { return r.ring.get() == &ring; });
    if (found == rings_.end()) {
        if (rings_.size() < kRingsKept) {
            found = rings_.emplace(rings_.end());
        } else {
            // The ring read longest ago makes room.
            found = std::min_element(rings_.begin(), rings_.end(),
                                     [](const Ring& a, const Ring& b) { return a.lastRead < b.lastRead; });
        }
        LookUp(ring, *found);
    } else if (!StillTheSame(*found)) {
        LookUp(ring, *found);
    }
    // The counter rises with each read, so no two kept rings share a value and the smallest marks
    // the one to replace.
    found->lastRead = reads_;
    return *found;
}

RingShape RingReader::Read(const engine::Transform& ring, int entryIndex) {
    RingShape shape;
    shape.y = ring.position().y;
    shape.entryIndex = entryIndex;
    const Ring& kept = PartsOf(ring);
    for (size_t i = 0; i < kept.parts.size(); ++i) {
        const Part& part = kept.parts[i];
        const engine::GameObject* object = part.object.get();
        // PartsOf has just checked or refilled the objects, hence no null test here.
        if (!object->activeInHierarchy()) continue;
        if (!part.sector || !part.sector->enabled()) continue;
        if (part.goal) shape.goal = true;
        // A swinging part stays out of the fixed sets, since its place depends on the frame asked
        // about.
        if (part.swing) {
            shape.swings.push_back(ReadSwing(ring, *part.swing, part.sector->angle, part.hazard));
            continue;
        }
        // The part's yaw is its middle: 30 degrees wide at yaw 10, it starts at -5.
        const Arc arc{WorldYaw(*kept.children[i]) - part.sector->angle / 2.0f, part.sector->angle};
        shape.covered.Add(arc);
        if (part.hazard) shape.hazards.Add(arc);
        if (part.key) shape.keys.Add(arc);
    }
    return shape;
}
