/*
 * Cancels pending invokes, then despawns the listed notes, skipping empty references; the list is
 * cleared even without a pool.
 */
#include "game/audio/RotateMusicNoteController.h"

#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolManager.h"

void RotateMusicNoteController::DespawnAllNote() {
    CancelInvoke();
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Note);
    for (const auto& note : notes) {
        if (note && pool) pool->Despawn(note.get());
    }
    notes.clear();
}
