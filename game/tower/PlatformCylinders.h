#pragma once
// PlatformCylinders: the short pillar drawn under every ring and trigger ring (a collar on the column with
// its shadow), one per ring, spawned from the platform pool. Low-end devices go without.
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/tower/RingMap.h"

namespace engine {
class Transform;
}

class PlatformCylinders : public MSingleton<PlatformCylinders> {
    ENGINE_COMPONENT(PlatformCylinders)

    std::string cylinderPath = "Platforms/TempPlatforms/YH_ZhuZi";
    RingMap<engine::Ref<engine::Transform>> cylinderDic;

    void Start() override;

    // A pillar 0.8 below the ring; its shadow sits lower under the taller 16-unit spacing.
    void BornCylinder(engine::Transform* ring, float height);
    void StartDisappear(engine::Transform* ring);
    void Despawn(engine::Transform* ring);
};
