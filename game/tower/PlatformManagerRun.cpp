// The tower through a run: its start (clearing the last tower, the one preload, then the story or endless
// tower), the passes, the ball's hits and drop effects, and a continue.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabLibrary.h"
#include "game/audio/RotateMusicNoteController.h"
#include "game/audio/StaveController.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/DoMeshCut.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/PlatformProp_Acc.h"

// Clears the last tower, starts the next one and, during the run, routes passes, hits and a
// continue to the parts that do the work: pass, column, fader, drops, story and endless. Init must
// stop the routines before it clears, or a delayed step could touch pieces already returned to the
// pool. The pools are made once; if InitPool fails, Init ends with the old tower cleared and no
// new one started. Hits, drop effects and a continue act on the ring that GetCurrPlatform gives,
// and do nothing to the tower when there is none.
void PlatformManager::Init() {
    // The phone engine's unload of unreferenced assets has no counterpart here: the prefab templates stay
    // loaded for the life of the library, and pooled pieces are never freed.
    StopAllRoutines();
    ClearPlatforms();
    ClearCylinders();
    currPlatformIndex = 0;
    constructAngle = -20.0f;
    currentYOffset = 0.0f;
    story.Reset();
    if (!isInitPool && !InitPool()) return;
    drops.Reserve();
    if (auto* notes = RotateMusicNoteController::InstanceOrNull()) notes->DespawnAllNote();
    if (auto* stave = StaveController::InstanceOrNull()) stave->DespawnAllCylinders();
    if (auto* props = PlatformProp_Acc::InstanceOrNull()) props->DespawnAll();
    if (GameController::CurrGameType() == GameType::Endless) {
        InitEndlessPlatform();
        InitEndlessCylinders();
        return;
    }
    story.Start(*this);
}

// Reports whether the run can start. The flag is set only after both sets of pieces are ready, so
// a failed attempt is tried again by the next Init.
bool PlatformManager::InitPool() {
    if (PlatformPath::GetFirstPlatformPath().empty() || PlatformPath::GetLastPlatformPath().empty()) {
        // A theme whose pieces this build does not ship: no tower can be built of its piece root.
        const std::string why = "the piece root \"" + ConstantVar::ResourcePath_Platform +
                                "\" holds no first ring or no goal ring";
        engine::Log::Error("PlatformManager: the level cannot start: " + why);
        scene().RequestFailure("the level cannot start: " + why);
        return false;
    }
    if (!PreparePieces(PlatformPath::GetFixedPaths(), kPiecePreload)) return false;
    if (!PreparePieces({ConstantVar::ResourcePath_TriggerPlatform}, kTriggerPreload)) return false;
    isInitPool = true;
    return true;
}

// Makes a pool for each path that has none yet, and returns true at once if they all exist. On a
// failure, the pools made before the broken piece remain, so a later call finds them and skips
// them.
bool PlatformManager::PreparePieces(const std::vector<std::string>& paths, int preload) {
    PoolController* pools = PoolController::Instance();
    if (!pools) return false;
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    std::vector<std::string> fresh;
    for (const std::string& path : paths) {
        // With no platform pool at all, every path counts as fresh.
        if (!pool || !pool->HasPrefabPool(PoolController::AssetName(path))) fresh.push_back(path);
    }
    if (fresh.empty()) return true;
    engine::PrefabLibrary* prefabs = scene().services().prefabs;
    if (prefabs) prefabs->Prefetch(fresh);  // parsed on worker threads while the pools are made
    bool ok = true;
    for (const std::string& path : fresh) {
        pools->PreLoad(path, ConstantVar::Pool_Platform, preload);
        // Fetched again after each preload, because the pool may not have existed when it was
        // first looked up.
        pool = PoolManager::Get(ConstantVar::Pool_Platform);
        // A missing sub-pool is the sign that the preload failed.
        const PrefabPool* sub = pool ? pool->Find(PoolController::AssetName(path)) : nullptr;
        if (!sub) {
            // A broken piece would leave a hole in the tower: the run does not start on it.
            const std::string why = "the piece \"" + path + "\" is missing or broken";
            engine::Log::Error("PlatformManager: the level cannot start: " + why);
            scene().RequestFailure("the level cannot start: " + why);
            ok = false;
            // Leaves the loop instead of returning, so that EndPrefetch below still closes the
            // Prefetch above.
            break;
        }
        // Every pooled piece is known to the tower from the start, so placing one never adds a record.
        for (const auto& piece : sub->despawned()) {
            // A piece that already has a record keeps it, and a piece without a PlatformEntity
            // gets none.
            if (!piece || platformTransEntityDic.count(piece.get())) continue;
            if (auto* entity = piece->gameObject()->GetComponent<PlatformEntity>()) {
                platformTransEntityDic[piece.get()] = entity;
            }
        }
    }
    if (prefabs) prefabs->EndPrefetch();
    return ok;
}

void PlatformManager::ClearPlatforms() {
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    DoMeshCut* meshCut = DoMeshCut::InstanceOrNull();
    for (const auto& entry : currPlatforms) {
        // An entry that is already inactive is skipped, so its ring is not despawned a second time
        // here.
        if (!entry || !entry->activeSelf()) continue;
        engine::Transform* ring = entry->transform();
        DespawnDropEffect(ring);
        if (pool) pool->Despawn(ring);
        // The entity is put back to its unhit state here because the same pooled ring can be
        // handed out again in the next tower.
        if (PlatformEntity* entity = EntityOf(ring, false)) {
            entity->Reset();
            entity->BeforeShock();
        }
        if (meshCut) meshCut->DespawnPlatform(ring);
        if (pillars) pillars->Despawn(ring);
    }
    currPlatforms.clear();
    // Rings in the queue, which a continue in an endless run also adds to, need only their effects
    // and themselves returned.
    for (const auto& ring : platformsQueue) {
        if (!ring || !ring->gameObject()->activeSelf()) continue;
        DespawnDropEffect(ring.get());
        if (pool) pool->Despawn(ring.get());
    }
    platformsQueue.clear();
    // The records are wiped after the loops, once the effects of the active rings have been
    // despawned.
    pass.Clear();
    drops.Clear();
}

void PlatformManager::ClearCylinders() {
    if (musicBoxTrans) musicBoxTrans->SetLocalPosition({0.0f, 120.0f, 0.0f});
    // The fader goes before the column, since the segments it works on were taken from there by
    // HitPlatform.
    fader.Clear();
    column.Clear();
    endless.ClearCylinders();
}

// An endless run uses only the count; the shock flag matters to story passes alone.
void PlatformManager::PassCurrPlatform(int continuousCount, bool isShock) {
    if (GameController::CurrGameType() == GameType::Endless) {
        UpdateBornPlatform(continuousCount);
        return;
    }
    pass.PassStoryPlatform(*this, continuousCount, isShock);
}

void PlatformManager::HitPlatform(bool isShowPiano) {
    engine::Transform* current = GetCurrPlatform();
    engine::Ref<engine::Transform> segment;
    // Taking the segment also covers the case of no current ring: current is used below only after
    // this has succeeded. A ring whose segment was taken before does not start another fade.
    if (!column.TakeSegmentOf(current, segment)) return;
    if (isShowPiano && musicBoxTrans) {
        // The music box moves to 4 units above the ring, and its animation object is switched off
        // and on so that it activates afresh.
        musicBoxTrans->SetPosition(current->position() + engine::Vector3(0.0f, 4.0f, 0.0f));
        if (musicBoxAnim) {
            musicBoxAnim->SetActive(false);
            musicBoxAnim->SetActive(true);
        }
    }
    if (segment) fader.FadeCylinder(*this, segment.get());
}

void PlatformManager::SpawnDropEffect(engine::Transform* dropEffect) {
    engine::Transform* current = GetCurrPlatform();
    if (!current || !dropEffect) return;
    drops.Add(current, dropEffect);
    // The ring is told of the hit whether or not it had effects before; a ring without an entity
    // only gets the effect recorded.
    if (PlatformEntity* entity = EntityOf(current, false)) entity->BeHit();
}

// Places a level first ring above the one the ball died on, then lets the endless or story part
// enter it in its own list. If no piece can be spawned, the tower stays as it was apart from the
// drop effects already cleared.
void PlatformManager::Revive() {
    DespawnCurrPlatformDropEffect();
    engine::Transform* died = GetCurrPlatform();
    if (!died) {
        engine::Log::Warning("PlatformManager: a continue with no current ring; the tower stays as it is");
        return;
    }
    engine::Transform* revive = SpawnPlatformPiece(PlatformPath::GetFirstPlatformPath());
    if (!revive) return;
    // Local values are set only once the ring is under the tower, because the height is taken from
    // the old ring's local position.
    if (revive->parent() != transform()) revive->SetParent(transform(), false);
    revive->SetRotation({1.0f, 0.0f, 0.0f, 0.0f});  // level, whatever the tower's turn
    revive->SetLocalScale({1.0f, 1.0f, 1.0f});
    revive->SetLocalPosition(died->localPosition() + engine::Vector3(0.0f, kReviveHeight, 0.0f));
    if (GameController::CurrGameType() == GameType::Endless) {
        endless.Revive(revive);
    } else {
        // The story part is given both rings, as it has to fill the gap between them.
        story.Revive(*this, died, revive);
    }
    StopPositionTween(revive);
}
