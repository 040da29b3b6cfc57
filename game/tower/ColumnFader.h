#pragma once
// ColumnFader: the column segment above a ring the ball reaches fades out over at most 1.5 s and then
// hides until the next run returns it. A fading segment draws through a copy of its materials in the
// see-through queue (kept by the segment, made ready at the run start), and takes its own back at the
// end of the fade or when a new run starts.
//
// Owned by the tower (PlatformManager), whose routines run the fades.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class CylinderEntity;
class PlatformManager;

class ColumnFader {
public:
    std::vector<engine::Ref<CylinderEntity>> ceList;  // the segments fading now

    void FadeCylinder(PlatformManager& tower, engine::Transform* segment);
    // Every fading segment takes its own materials back (a new run; the tower stops its routines).
    void Clear();
};
