#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SphereSweep.h"

namespace engine {

namespace {

bool Reaches(const BoundingSphere& a, const BoundingSphere& b) {
    float reach = a.radius + b.radius;
    Vector3 d = a.center - b.center;
    return reach >= 0.0f && glm::dot(d, d) <= reach * reach;
}

// Reads the world poses of colliders one after another. The keys of a ring are siblings and register one
// after another, so remembering the last parent's pose saves walking up to the tower for each of them.
class PoseReader {
public:
    WorldPose Read(const Transform& t) {
        if (!t.parent()) return WorldPoseOf(t);
        if (t.parent() != lastParent_) {
            lastParent_ = t.parent();
            parentPose_ = WorldPoseOf(*lastParent_);
        }
        return WorldPoseOf(t, parentPose_);
    }

private:
    const Transform* lastParent_ = nullptr;
    WorldPose parentPose_;
};

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // Anything still registered outlives the world only while its scene is torn down; let it go quietly.
    for (ColliderEntry& e : colliders_) {
        if (e.collider) e.collider->slot_.Clear();
    }
    for (Rigidbody* b : bodies_) b->slot_.Clear();
}

bool PhysicsWorld::InLayerMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.slot_.registered()) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
    }
    colliders_[static_cast<size_t>(slot)] = {&collider, nextSerial_++,
                                             dynamic_cast<SphereCollider*>(&collider) != nullptr};
    collider.slot_.world = this;
    collider.slot_.index = slot;
    nearness_.Forget(slot);
    ++liveColliders_;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.slot_.world != this) return;
    int slot = collider.slot_.index;
    colliders_[static_cast<size_t>(slot)] = ColliderEntry();
    nearness_.Forget(slot);
    freeSlots_.push_back(slot);
    collider.slot_.Clear();
    --liveColliders_;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.slot_.registered()) return;
    body.slot_.world = this;
    body.slot_.index = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.slot_.world != this) return;
    size_t slot = static_cast<size_t>(body.slot_.index);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_.index = static_cast<int>(slot);
    bodies_.pop_back();
    body.slot_.Clear();
}

bool PhysicsWorld::Live(int slot, uint32_t serial) const {
    const ColliderEntry& e = colliders_[static_cast<size_t>(slot)];
    return e.collider && e.serial == serial;
}

void PhysicsWorld::Step(float dt) {
    // Integration runs no game code, so the body list cannot change under it.
    for (Rigidbody* body : bodies_) body->Integrate(dt, gravity_);
    PlaceColliders();
    FindContacts();
    DispatchContacts();
}

void PhysicsWorld::PlaceColliders() {
    // Spheres now, as their reach decides which of the others are read at all.
    ++step_;
    nearness_.BeginStep();
    placed_.resize(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i].collider && colliders_[i].sphere) PlaceOf(i);
    }
}

const PhysicsWorld::Placed& PhysicsWorld::PlaceOf(size_t slot) {
    Placed& placed = placed_[slot];
    if (placed.step == step_) return placed;
    const ColliderEntry& entry = colliders_[slot];
    const Collider& c = *entry.collider;
    placed.step = step_;
    placed.pose = WorldPoseOf(*c.transform());
    placed.sphere = c.ShapeSphere(placed.pose);
    placed.sweptBody = entry.sphere ? SweptBodyOf(c) : nullptr;
    placed.motion = placed.sweptBody ? placed.sweptBody->stepMotion_ : Vector3(0);
    placed.sweepLayers = placed.sweptBody ? placed.sweptBody->sweepLayers : 0;
    return placed;
}

void PhysicsWorld::PlaceRest() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i].collider) PlaceOf(i);
    }
}

Rigidbody* PhysicsWorld::SweptBodyOf(const Collider& sphere) const {
    Rigidbody* body = sphere.gameObject()->GetComponent<Rigidbody>();
    if (!body || body->slot_.world != this || !body->sweepContacts || body->isKinematic) return nullptr;
    return body;
}

void PhysicsWorld::FindContacts() {
    entered_.clear();
    overlaps_.BeginStep();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i].sphere) TestSphereAgainstAll(static_cast<int>(i));
    }
    overlaps_.EndStep();
}

void PhysicsWorld::TestSphereAgainstAll(int sphereSlot) {
    const ColliderEntry& self = colliders_[static_cast<size_t>(sphereSlot)];
    const Placed& placed = placed_[static_cast<size_t>(sphereSlot)];
    const BoundingSphere ball = placed.sphere;
    if (!(ball.radius >= 0.0f)) return;
    const Vector3 motion = placed.motion;
    const bool swept = glm::dot(motion, motion) > 0.0f;
    // Everything the sphere can reach on its way lies in the sphere around the way.
    const BoundingSphere reach =
        swept ? BoundingSphere{ball.center - motion * 0.5f, ball.radius + glm::length(motion) * 0.5f} : ball;
    touches_.clear();
    for (size_t j = 0; j < colliders_.size(); ++j) {
        const ColliderEntry& other = colliders_[j];
        if (!other.collider || static_cast<int>(j) == sphereSlot) continue;
        if (other.sphere && static_cast<int>(j) < sphereSlot) continue;  // that pair was tested from its side
        if (!self.collider->isTrigger && !other.collider->isTrigger) continue;
        if (placed_[j].step != step_ && nearness_.Far(static_cast<int>(j), *other.collider, reach)) continue;
        if (!Reaches(reach, PlaceOf(j).sphere)) continue;
        const WorldPose& pose = placed_[j].pose;
        if (other.collider->ShapeOverlapsSphere(pose, ball.center, ball.radius)) {
            touches_.push_back({static_cast<int>(j), other.serial, -1.0f});
        } else if (swept && !other.sphere && InLayerMask(other.collider->layer(), placed.sweepLayers)) {
            // A collider the sphere already touches where its way starts is not met on the way: it came
            // to the sphere (a turning tower) or the sphere is leaving it; the end of the step judges it.
            auto along = SweepSphere(*other.collider, pose, ball.center - motion, ball.center, ball.radius);
            if (along && *along > 0.0f) touches_.push_back({static_cast<int>(j), other.serial, *along});
        }
    }
    const float stop = swept ? StopOfSweep(sphereSlot, ball, motion) : 1.0f;
    const float slack = stop < 1.0f ? SweepTolerance(ball.radius) / glm::length(motion) : 0.0f;
    for (const Touch& touch : touches_) {
        if (stop < 1.0f && touch.along > stop + slack) continue;  // beyond where the sphere stopped
        if (stop == 1.0f && touch.along >= 0.0f) continue;        // crossed on the way, left again
        if (overlaps_.Record(OverlapTracker::MakeKey(self.serial, touch.serial))) {
            entered_.push_back({sphereSlot, self.serial, touch.slot, touch.serial});
        }
    }
}

float PhysicsWorld::StopOfSweep(int sphereSlot, const BoundingSphere& ball, const Vector3& motion) {
    const uint32_t serial = colliders_[static_cast<size_t>(sphereSlot)].serial;
    float stop = 1.0f;
    for (const Touch& touch : touches_) {
        const bool passedThrough = touch.along >= 0.0f;
        if (passedThrough && !overlaps_.WasOverlapping(OverlapTracker::MakeKey(serial, touch.serial)))
            stop = std::min(stop, touch.along);
    }
    if (stop >= 1.0f) return 1.0f;
    // What the end overlaps is weighed by where the way first touched it.
    for (Touch& touch : touches_) {
        if (touch.along >= 0.0f) continue;
        const Collider& other = *colliders_[static_cast<size_t>(touch.slot)].collider;
        auto along = SweepSphere(other, placed_[static_cast<size_t>(touch.slot)].pose, ball.center - motion,
                                 ball.center, ball.radius);
        touch.along = along ? *along : 1.0f;
    }
    // Spheres still to be tested read the others where they stood before this body moves back.
    for (size_t k = static_cast<size_t>(sphereSlot) + 1; k < colliders_.size(); ++k) {
        if (colliders_[k].collider && colliders_[k].sphere) {
            PlaceRest();
            break;
        }
    }
    Placed& placed = placed_[static_cast<size_t>(sphereSlot)];
    const Vector3 back = motion * (1.0f - stop);
    Transform* moved = placed.sweptBody->transform();
    moved->SetPosition(moved->position() - back);
    placed.pose.position -= back;
    placed.sphere.center -= back;
    return stop;
}

void PhysicsWorld::DispatchContacts() {
    for (const Contact& c : entered_) {
        Notify(c.slotA, c.serialA, c.slotB, c.serialB);
        Notify(c.slotB, c.serialB, c.slotA, c.serialA);
    }
}

void PhysicsWorld::Notify(int selfSlot, uint32_t selfSerial, int otherSlot, uint32_t otherSerial) {
    // Re-checked before every call: the previous callback may have taken either collider out of the world,
    // and then neither pointer may be used again (DestroyImmediate frees them).
    auto live = [&] { return Live(selfSlot, selfSerial) && Live(otherSlot, otherSerial); };
    if (!live()) return;
    Collider& self = *colliders_[static_cast<size_t>(selfSlot)].collider;
    Collider& other = *colliders_[static_cast<size_t>(otherSlot)].collider;
    GameObject& object = *self.gameObject();
    // Every behaviour of the object hears it, enabled or not, as in the phone engine; a callback may add
    // components, so the list is read by index.
    for (size_t k = 0; live() && k < object.components().size(); ++k) {
        if (auto* b = object.components()[k]->AsBehaviour()) b->OnTriggerEnter(other);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, int layerMask) const {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    Vector3 d = direction / length;
    std::optional<RaycastHit> best;
    PoseReader poses;
    for (const ColliderEntry& e : colliders_) {
        if (!e.collider || !InLayerMask(e.collider->layer(), layerMask)) continue;
        float limit = best ? best->distance : maxDistance;
        WorldPose pose = poses.Read(*e.collider->transform());
        // Cheap miss first: the ray passes the shape's bounding sphere.
        BoundingSphere s = e.collider->ShapeSphere(pose);
        Vector3 closest = origin + d * std::clamp(glm::dot(s.center - origin, d), 0.0f, limit);
        Vector3 gap = s.center - closest;
        if (!(s.radius >= 0.0f) || glm::dot(gap, gap) > s.radius * s.radius) continue;
        auto hit = e.collider->ShapeRaycast(pose, origin, d, limit);
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
            best->collider = e.collider;
        }
    }
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask) const {
    std::vector<Collider*> found;
    PoseReader poses;
    for (const ColliderEntry& e : colliders_) {
        if (!e.collider || !InLayerMask(e.collider->layer(), layerMask)) continue;
        WorldPose pose = poses.Read(*e.collider->transform());
        if (!Reaches(e.collider->ShapeSphere(pose), {center, radius})) continue;
        if (e.collider->ShapeOverlapsSphere(pose, center, radius)) found.push_back(e.collider);
    }
    return found;
}

}  // namespace engine
