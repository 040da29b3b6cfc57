#pragma once
// DoMeshCut: slices the ring piece under the ball when a ring explodes and scatters the slices; puts the
// whole piece back when the ring is removed. Empty for now: filled in with the hit and break effects.
#include "game/core/Singletons.h"

namespace engine {
class Transform;
}
class PlatformEntity;

class DoMeshCut : public MSingleton<DoMeshCut> {
    ENGINE_COMPONENT(DoMeshCut)

    void Cut(PlatformEntity* /*pe*/) {}
    void DespawnPlatform(engine::Transform* /*trans*/) {}
};
