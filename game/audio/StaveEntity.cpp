/*
 * Gathers child transforms as notes when none are listed, and passes each note through the clone
 * map.
 */
#include "game/audio/StaveEntity.h"

#include "engine/core/Transform.h"

void StaveEntity::Awake() {
    if (!notes.empty()) return;
    for (engine::Transform* child : transform()->children()) notes.emplace_back(child);
}

void StaveEntity::RemapReferences(const engine::CloneMap& map) {
    for (auto& note : notes) note = map.Map(note.get());
}
