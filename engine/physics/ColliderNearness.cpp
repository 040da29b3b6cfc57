#include "engine/physics/ColliderNearness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void ColliderNearness::Forget(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < places_.size()) places_[static_cast<size_t>(slot)] = Place();
}

const Transform* ColliderNearness::StillValid(const Place& place, const Transform& t) {
    if (place.depth < 0) return nullptr;
    const Transform* at = &t;
    for (int i = 0; i < place.depth; ++i) {
        // A count covers the transform's parent too: the next one up is the one it was read with.
        if (at->changes() != place.changes[i]) return nullptr;
        at = at->parent();
    }
    return at->parent() ? nullptr : at;  // the root itself may have been given a parent since
}

ColliderNearness::Place ColliderNearness::Read(const Transform& t) {
    Place place;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    const Transform* at = &t;
    for (; at->parent(); at = at->parent()) {
        if (depth == kMaxDepth) return place;  // too deep: not kept
        place.changes[depth] = at->changes();
        chain[depth++] = at;
    }
    // Composed from the root down, the way world poses are.
    WorldPose relative;
    for (int i = depth - 1; i >= 0; --i) relative = WorldPoseOf(*chain[i], relative);
    place.depth = depth;
    place.origin = relative.position;
    place.scale = relative.scale;
    place.distance = glm::length(relative.position);
    return place;
}

const ColliderNearness::RootView& ColliderNearness::NewView(const Transform& root,
                                                            const BoundingSphere& sphere) {
    lastRoot_ = &root;
    lastSphere_ = sphere;
    view_.pose = WorldPoseOf(root);
    const Vector3 scale = glm::abs(view_.pose.scale);
    view_.smallestScale = std::min({scale.x, scale.y, scale.z});
    view_.largestScale = std::max({scale.x, scale.y, scale.z});
    view_.magnitude = glm::length(sphere.center) + glm::length(view_.pose.position);
    if (view_.smallestScale > 0.0f) {
        view_.sphereCenter = view_.pose.PointToUnscaled(sphere.center) / view_.pose.scale;
    }
    return view_;
}

bool ColliderNearness::Far(int slot, const Collider& collider, const BoundingSphere& sphere) {
    if (slot < 0 || !(sphere.radius >= 0.0f)) return false;
    if (static_cast<size_t>(slot) >= places_.size()) places_.resize(static_cast<size_t>(slot) + 1);
    Place& place = places_[static_cast<size_t>(slot)];
    const Transform& t = *collider.transform();
    const Transform* root = StillValid(place, t);
    if (!root) {
        place = Read(t);
        if (place.depth < 0) return false;
        root = StillValid(place, t);
    }
    const RootView& view = ViewFrom(*root, sphere);
    if (!(view.smallestScale > 0.0f)) return false;
    const float reach = collider.ShapeReach(view.pose.scale * place.scale);
    if (reach < 0.0f) return true;  // a shape that is nowhere meets nothing
    const float limit = sphere.radius + reach;
    // Rounding: the world's own reading of the pose composes the same transforms in another order.
    const float margin = 1e-4f * (view.magnitude + view.largestScale * place.distance + limit) + 1e-4f;
    // The world distance of the origin from the sphere's centre is at least smallestScale times the
    // distance in the root's frame. Written so that NaN anywhere answers "look closer".
    const Vector3 d = place.origin - view.sphereCenter;
    const float apart = limit + margin;
    return view.smallestScale * view.smallestScale * glm::dot(d, d) > apart * apart;
}

}  // namespace engine
