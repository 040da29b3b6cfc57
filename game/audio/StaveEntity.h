#pragma once
// StaveEntity: one segment of the music stave that runs down the column, with the 14 notes set around it.
// A segment authored without its note list takes its children, in order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class StaveEntity : public engine::Behaviour {
    ENGINE_COMPONENT(StaveEntity)

public:
    std::vector<engine::Ref<engine::Transform>> notes;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
