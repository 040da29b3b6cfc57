// The run start and the story tower: clearing the previous tower, the one preload, the level row, and the
// placement of the first ring, the ordinary rings band by band, the goal ring and the trigger rings.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabLibrary.h"
#include "game/audio/RotateMusicNoteController.h"
#include "game/audio/StaveController.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/services/FlurryManager.h"
#include "game/theme/DoMeshCut.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/tower/TowerTheme.h"

namespace {

// The row the story tower is built from: the level's row of the story table, or in group B the row of the
// player's difficulty segment.
const StageStory* StoryRow() {
    // The older story table is the one the level rows came from before the newer one replaced it.
    const bool newer = ABTest::IsReadNewStoryData();
    // The count also serves as the highest row id, so a level past the end of the table replays
    // its last row: with 50 rows, level 57 reads row 50.
    const int rows = newer ? DataManager::GetStageStoryNewCount() : DataManager::GetStageStoryCount();
    const int level = std::min(PlayerPrefsManger::CURRLEVEL(), rows);
    if (level < 100)
        FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Start, std::to_string(level));
    const StageStory* row = newer ? DataManager::GetStageStoryNewByID(level) : DataManager::GetStageStoryByID(level);
    // In group B the segment's row replaces the level row found above, with segment 1 when there
    // is no difficulty controller.
    if (ABTest::IsUseDifficultyLevelLogic()) {
        DifficultyLevelController* difficulty = DifficultyLevelController::InstanceOrNull();
        row = DataManager::GetSegmentByID(difficulty ? difficulty->CurrDifficultyLevel() : 1);
    }
    return row;
}

}  // namespace

// Resets the tower and builds the opening of a run. The old pieces go back before any new one is
// placed, and the pools, once made, are kept for later runs. An endless run branches off before a
// story row is chosen, so currStageStory stays null there.
void PlatformManager::Init() {
    // The phone engine's unload of unreferenced assets has no counterpart here: the prefab templates stay
    // loaded for the life of the library, and pooled pieces are never freed.
    StopAllRoutines();
    ClearPlatforms();
    ClearCylinders();
    currPlatformIndex = 0;
    constructAngle = -20.0f;
    currentYOffset = 0.0f;
    currBornIndex = 0;
    currStageStory = nullptr;
    // isInitPool is set only when InitPool reaches its end, so after a failed preload the next
    // Init tries the whole of it again.
    if (!isInitPool && !InitPool()) return;
    if (auto* notes = RotateMusicNoteController::InstanceOrNull()) notes->DespawnAllNote();
    if (auto* stave = StaveController::InstanceOrNull()) stave->DespawnAllCylinders();
    if (auto* props = PlatformProp_Acc::InstanceOrNull()) props->DespawnAll();
    if (GameController::CurrGameType() == GameType::Endless) {
        InitEndlessPlatform();
        InitEndlessCylinders();
        return;
    }
    currStageStory = StoryRow();
    if (!currStageStory) {
        const std::string why = "no story row for level " + std::to_string(PlayerPrefsManger::CURRLEVEL());
        engine::Log::Error("PlatformManager: the level cannot start: " + why);
        scene().RequestFailure("the level cannot start: " + why);
        return;
    }
    WarmPools(*currStageStory);
    // Index -1 is the first ring and 0 to 4 lie below it, so currBornIndex ends at 6, two more
    // than the last index. A pass that placed nothing is counted too, as when a short row has its
    // goal before index 4.
    for (int index = -1; index <= 4; ++index) {
        BornStoryItemNew(*currStageStory, index);
        currBornIndex += 1;
    }
    if (!ThemeUsesHeightTypedColumns()) BornStoryCylinders();
}

bool PlatformManager::InitPool() {
    PoolController* pools = PoolController::Instance();
    if (!pools) return false;
    std::vector<std::string> paths = PlatformPath::GetAllPath();
    // Five copies of each piece but 30 trigger rings, because a story ring below the first takes
    // four: the five such rings of the opening use 20.
    std::vector<int> counts(paths.size(), 5);
    paths.push_back(ConstantVar::ResourcePath_TriggerPlatform);
    counts.push_back(30);
    engine::PrefabLibrary* prefabs = scene().services().prefabs;
    if (prefabs) prefabs->Prefetch(paths);  // parsed on worker threads while the pools are made
    for (size_t i = 0; i < paths.size(); ++i) {
        pools->PreLoad(paths[i], ConstantVar::Pool_Platform, counts[i]);
        SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
        if (!pool || !pool->HasPrefabPool(PoolController::AssetName(paths[i]))) {
            // A broken piece would leave a hole in the tower: the run does not start on it.
            const std::string why = "the piece \"" + paths[i] + "\" is missing or broken";
            engine::Log::Error("PlatformManager: the level cannot start: " + why);
            scene().RequestFailure("the level cannot start: " + why);
            if (prefabs) prefabs->EndPrefetch();
            return false;
        }
    }
    if (prefabs) prefabs->EndPrefetch();
    // Every preloaded piece is known to the tower from the start, so placing one never adds a record.
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    // Straight after the preload the pieces sit in the despawned lists. Find is used unchecked
    // because the loop above confirmed a prefab pool under each of these names.
    for (const std::string& path : paths) {
        const PrefabPool* sub = pool->Find(PoolController::AssetName(path));
        for (const auto& piece : sub->despawned()) {
            if (!piece || platformTransEntityDic.count(piece.get())) continue;
            if (auto* entity = piece->gameObject()->GetComponent<PlatformEntity>()) {
                platformTransEntityDic[piece.get()] = entity;
            }
        }
    }
    isInitPool = true;
    return true;
}

void PlatformManager::ClearPlatforms() {
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    DoMeshCut* meshCut = DoMeshCut::InstanceOrNull();
    for (const auto& entry : currPlatforms) {
        // An inactive object is taken as already returned, so it is not despawned twice.
        if (!entry || !entry->activeSelf()) continue;
        engine::Transform* ring = entry->transform();
        DespawnDropEffect(ring);
        if (pool) pool->Despawn(ring);
        if (PlatformEntity* entity = EntityOf(ring, false)) {
            entity->Reset();
            entity->BeforeShock();
        }
        if (meshCut) meshCut->DespawnPlatform(ring);
        if (pillars) pillars->Despawn(ring);
    }
    currPlatforms.clear();
    for (const auto& ring : platformsQueue) {
        if (!ring || !ring->gameObject()->activeSelf()) continue;
        DespawnDropEffect(ring.get());
        if (pool) pool->Despawn(ring.get());
    }
    platformsQueue.clear();
    for (const auto& entity : destroyingPlatformEntities) {
        if (!entity) continue;
        entity->RestoreParts();
        RestartMovingParts(*entity);
    }
    destroyingPlatformEntities.clear();
    platfromDropDic.clear();
}

// Adds a random turn to the running angle, either way with equal odds: the sign draw gives -5 to
// 4, five values on each side of the test. From -20, a sign draw of -3 and a size of 45 give -65.
// The size comes from the row's limits in group B, otherwise it is a whole number of degrees.
void PlatformManager::Turn(float minAngle, float maxAngle, int groupAMin, int groupAMaxExclusive) {
    engine::Random& random = scene().random();
    const float sign = random.Range(-5, 5) >= 0 ? 1.0f : -1.0f;
    const float magnitude = ABTest::IsUseDifficultyLevelLogic()
                                ? random.Range(minAngle, maxAngle)
                                : static_cast<float>(random.Range(groupAMin, groupAMaxExclusive));
    constructAngle += sign * magnitude;
}

// Adds the ring at the end of currPlatforms, where BornTriggerPlatform expects it. When no piece
// could be spawned it gives null and leaves the list untouched.
engine::Transform* PlatformManager::PlaceRing(std::string_view path, float angle) {
    engine::Transform* ring = SpawnPlatformPiece(path);
    if (!ring) return nullptr;
    currPlatforms.emplace_back(ring->gameObject());
    if (ring->parent() != transform()) ring->SetParent(transform(), false);
    ring->SetLocalPosition({0.0f, currentYOffset, 0.0f});
    ring->SetLocalRotation(engine::AngleAxis(angle, {0.0f, 1.0f, 0.0f}));
    ring->SetLocalScale({1.0f, 1.0f, 1.0f});
    return ring;
}

namespace {

// One draw from 0 to 99 below 5: the band hands the ring to the band below it now and then.
bool Rarely(engine::Random& random) {
    return random.Range(0, 100) < 5;
}

}  // namespace

// Places the piece for one index of the row. With S 3, E 5, M 6 and C 20, indexes 0 to 2 are start
// rings, 3 to 7 easy, 8 to 13 middle, 14 to 19 hard and 20 the goal. Start and easy are tested
// before the goal, so S + E must not exceed C.
engine::Transform* PlatformManager::BornStoryItemNew(const StageStory& row, int index) {
    const int S = row.startCount, E = row.easyCount, M = row.middleCount, C = row.count;
    engine::Random& random = scene().random();
    engine::Transform* ring = nullptr;
    CylinderHeightTypeNew a;
    CylinderHeightType b;
    // Without column types nothing is placed: past the goal this ends the tower quietly, while up
    // to C it is logged as a gap in the row.
    if (!ColumnTypesOf(row, index, a, b)) {
        if (index <= C) {
            engine::Log::Error("PlatformManager: level row " + std::to_string(row.id) + " has no band for ring " +
                               std::to_string(index) + " of " + std::to_string(C));
        }
        return nullptr;
    }
    if (index == -1) {
        ring = PlaceRing(PlatformPath::GetFirstPlatformPath(), 0.0f);
    } else if (index < S) {
        // Each step goes 16 down, so index 0 lies at -16 and index 4 at -80.
        currentYOffset -= 16.0f;
        ring = PlaceRing(PlatformPath::GetStartPath(), constructAngle);
        Turn(row.startAngleMin, row.startAngleMax, 20, 60);
    } else if (index < S + E) {
        currentYOffset -= 16.0f;
        ring = PlaceRing(Rarely(random) ? PlatformPath::GetStartPath() : PlatformPath::GetEasyPath(),
                         constructAngle);
        Turn(row.easyAngleMin, row.easyAngleMax, 60, 80);
    } else if (index >= C) {
        currentYOffset -= 16.0f;
        ring = PlaceRing(PlatformPath::GetLastPlatformPath(), 0.0f);
    } else if (index < S + E + M) {
        // The start and easy bands place first and turn for the next ring; here the turn comes
        // before the placement. The first middle ring after an easy one therefore carries two
        // turns: 70 left from the easy band and 100 of its own in the same direction put it 170
        // away.
        Turn(row.middleAngleMin, row.middleAngleMax, 80, 120);
        currentYOffset -= 16.0f;
        // The second draw is made only if the first fails, so the odds are 5 percent start, 4.75
        // percent easy and 90.25 percent normal.
        const std::string& path = Rarely(random)   ? PlatformPath::GetStartPath()
                                  : Rarely(random) ? PlatformPath::GetEasyPath()
                                                   : PlatformPath::GetNormalPath();
        ring = PlaceRing(path, constructAngle);
    } else {
        Turn(row.hardAngleMin, row.hardAngleMax, 90, 180);
        currentYOffset -= 16.0f;
        const std::string& path = Rarely(random)   ? PlatformPath::GetEasyPath()
                                  : Rarely(random) ? PlatformPath::GetNormalPath()
                                                   : PlatformPath::GetHardPath();
        ring = PlaceRing(path, constructAngle);
    }
    if (ring) FinishRing(ring, index == -1, index == C, a, b);
    if (ring && index >= 0 && index < C) {
        if (auto* props = PlatformProp_Acc::InstanceOrNull()) props->BornProp(ring, index + 1);
    }
    return ring;
}

// Adds the columns, entity record and trigger rings to a placed ring. It must run while the ring
// is still the last entry of currPlatforms.
void PlatformManager::FinishRing(engine::Transform* ring, bool isFirst, bool isGoal, CylinderHeightTypeNew a,
                                 CylinderHeightType b) {
    // A tween left from the piece's last use could move it off its new place, from which the
    // columns below are positioned.
    StopPositionTween(ring);
    BornStoryFixedHeightCylinder(ring->position(), b);
    BornStoryFixedHeightCylinderNew(ring, a);
    if (isFirst) {
        // The column above the first ring: ten segments, at 18, 36 and so on up to 180 above it.
        for (int i = 0; i < 10; ++i) {
            BornStoryFixedHeightCylinderNew(ring->position() + engine::Vector3(0.0f, 18.0f * (i + 1), 0.0f),
                                            CylinderHeightTypeNew::height180);
        }
    }
    if (isGoal) {
        for (int i = 0; i < 6; ++i) {
            BornStoryFixedHeightCylinderNew(ring->position() - engine::Vector3(0.0f, 15.0f * (i + 1), 0.0f),
                                            CylinderHeightTypeNew::height150);
        }
    }
    auto it = platformTransEntityDic.find(ring);
    // Pieces recorded by InitPool skip this; a piece the tower has not met before is recorded and
    // initialised on its first placement.
    if (it == platformTransEntityDic.end() || !it->second) {
        PlatformEntity* entity = EntityOf(ring, true);
        platformTransEntityDic[ring] = entity;
        entity->Init();
    }
    if (!isFirst) BornTriggerPlatform(ring, 0);
    if (!isGoal) {
        if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->BornCylinder(ring, 16.0f);
    }
}

void PlatformManager::BornTriggerPlatform(engine::Transform* ring, int /*type*/) {
    // The size is read once, so n - 1 stays the ring's index on entry while the list grows. For
    // index 0, n is 2: the four triggers go in at index 1 and the ring ends at index 5.
    const auto n = static_cast<std::ptrdiff_t>(currPlatforms.size());
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    for (int i = 0; i < 4; ++i) {
        engine::Transform* trigger = SpawnPlatformPiece(ConstantVar::ResourcePath_TriggerPlatform);
        if (!trigger) return;
        trigger->SetParent(TriggerPlatformParent(), true);
        trigger->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The highest trigger is 12.8 above the ring, so all four lie within the 16 units up to
        // the ring above.
        trigger->SetPosition(ring->position() + engine::Vector3(0.0f, 3.2f * i + 3.2f, 0.0f));
        // Every trigger goes in just before the ring, so the list ends 12.8, 9.6, 6.4, 3.2 above it.
        currPlatforms.insert(currPlatforms.begin() + (n - 1),
                             engine::Ref<engine::GameObject>(trigger->gameObject()));
        if (pillars) pillars->BornCylinder(trigger, 16.0f);
    }
}
