#pragma once
// WorldPose: where a transform sits in the world (position, rotation, scale), read in one walk up the
// hierarchy. The colliders do their geometry against it, so one fixed step reads each pose only once.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct WorldPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};

    // A point given in the transform's own (scaled) frame, in world space; same as Transform::TransformPoint.
    Vector3 PointToWorld(const Vector3& local) const { return position + rotation * (scale * local); }
    // A world point in the transform's frame turned but not scaled: distances stay world distances.
    Vector3 PointToUnscaled(const Vector3& world) const {
        return glm::inverse(rotation) * (world - position);
    }
    Vector3 DirectionToUnscaled(const Vector3& world) const { return glm::inverse(rotation) * world; }
};

WorldPose WorldPoseOf(const Transform& transform);
// The pose of `transform` when its parent's pose is already known.
WorldPose WorldPoseOf(const Transform& transform, const WorldPose& parentPose);

}  // namespace engine
