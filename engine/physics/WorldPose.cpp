#include "engine/physics/WorldPose.h"

#include "engine/core/Transform.h"

namespace engine {

WorldPose WorldPoseOf(const Transform& transform, const WorldPose& parent) {
    // Composed the way Transform composes it: parent rotation times (parent scale times local point).
    WorldPose world;
    world.position = parent.PointToWorld(transform.localPosition());
    world.rotation = parent.rotation * transform.localRotation();
    world.scale = parent.scale * transform.localScale();
    return world;
}

WorldPose WorldPoseOf(const Transform& transform) {
    if (transform.parent()) return WorldPoseOf(transform, WorldPoseOf(*transform.parent()));
    return {transform.localPosition(), transform.localRotation(), transform.localScale()};
}

}  // namespace engine
