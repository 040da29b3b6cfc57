#include "game/tower/StoryReserve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/data/StageStory.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/TowerTheme.h"

namespace {

// Rings alive at once: the six placed ahead of the ball and up to six still flying apart after a fast fall.
constexpr int kRingsAtOnce = 12;
// Each continue places one more segment above the ring of the death.
constexpr int kReviveSegments = 2;

constexpr int kTypesNew = 5;  // CylinderHeightTypeNew
constexpr int kTypes = 4;     // CylinderHeightType

// Gives every segment instance of the asset its fade copies now rather than at its first fade.
void PrepareFades(std::string_view path) {
    const SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    const PrefabPool* sub = pool ? pool->Find(PoolController::AssetName(path)) : nullptr;
    if (!sub) return;
    for (const auto* list : {&sub->spawned(), &sub->despawned()}) {
        for (const auto& segment : *list) {
            if (!segment) continue;
            if (auto* entity = segment->gameObject()->GetComponent<CylinderEntity>()) {
                entity->BeginFade();
                entity->BeOri();
            }
        }
    }
}

// Room in the run's lists and under the tower's parents for everything the level places.
void ReserveRunLists(PlatformManager& tower, const StageStory& row, int entriesAtOnce) {
    // The rings flying apart and the segments fading at once.
    tower.pass.destroyingPlatformEntities.reserve(static_cast<size_t>(entriesAtOnce));
    tower.fader.ceList.reserve(static_cast<size_t>(row.count + 2 + kReviveSegments));
    // The entry list and the column list of the whole level, and a few continues.
    auto& entries = PlatformManager::currPlatforms;
    auto& segments = tower.column.currCylinders;
    entries.reserve(static_cast<size_t>(5 * row.count + 6 + 5 * kReviveSegments));
    segments.reserve(static_cast<size_t>(2 * (row.count + 2) + 16 + kReviveSegments));
    // The rings, triggers and column segments come and go under these parents all run long.
    engine::Transform* rings = tower.transform();
    engine::Transform* triggers = tower.TriggerPlatformParent();
    engine::Transform* column = tower.CylindersParent();
    rings->ReserveChildren(rings->childCount() + static_cast<int>(entries.capacity()));
    triggers->ReserveChildren(triggers->childCount() + static_cast<int>(entries.capacity()));
    column->ReserveChildren(column->childCount() + static_cast<int>(segments.capacity()));
}

}  // namespace

bool StoryColumnTypes(const StageStory& row, int index, CylinderHeightTypeNew& a, CylinderHeightType& b) {
    const int S = row.startCount, E = row.easyCount, M = row.middleCount, H = row.hardCount, C = row.count;
    if (index > C) return false;
    a = CylinderHeightTypeNew::height150;
    b = CylinderHeightType::height15;
    if (index == -1) {
        a = CylinderHeightTypeNew::height180;
        b = CylinderHeightType::height18;
    } else if (index < S + E || index >= C) {
        // start, easy and the goal ring keep the lowest segments
    } else if (index < S + E + M) {
        a = CylinderHeightTypeNew::height175;
        b = CylinderHeightType::height16;
    } else if (index < S + E + M + H) {
        a = CylinderHeightTypeNew::height180;
        b = CylinderHeightType::height17;
    } else {
        return false;
    }
    return true;
}

void ReserveStoryRun(PlatformManager& tower, const StageStory& row) {
    PoolController* pools = PoolController::Instance();
    if (!pools) return;
    int segmentsNew[kTypesNew] = {};
    int segments[kTypes] = {};
    for (int index = -1; index <= row.count; ++index) {
        CylinderHeightTypeNew a;
        CylinderHeightType b;
        if (!StoryColumnTypes(row, index, a, b)) continue;
        segmentsNew[static_cast<int>(a)] += 1;
        segments[static_cast<int>(b)] += 1;
    }
    segmentsNew[static_cast<int>(CylinderHeightTypeNew::height180)] += 10;  // above the first ring
    segmentsNew[static_cast<int>(CylinderHeightTypeNew::height150)] += 6 + kReviveSegments;  // below the goal
    if (tower.column.isFixedHeightCylinderNew) {
        for (int t = 0; t < kTypesNew; ++t) {
            if (segmentsNew[t] == 0) continue;
            const std::string& path = PlatformPath::GetCylinderPathNew(static_cast<CylinderHeightTypeNew>(t));
            pools->Reserve(path, ConstantVar::Pool_Platform, segmentsNew[t]);
            PrepareFades(path);
        }
    }
    if (ThemeUsesHeightTypedColumns()) {
        for (int t = 0; t < kTypes; ++t) {
            if (segments[t] == 0) continue;
            const std::string& path = PlatformPath::GetCylinderPath(static_cast<CylinderHeightType>(t));
            if (!path.empty()) pools->Reserve(path, ConstantVar::Pool_Platform, segments[t]);
        }
    }
    const int triggers = PlatformManager::GetTriggerPlatformCount();
    const int entriesAtOnce = kRingsAtOnce * (triggers + 1);
    pools->Reserve(ConstantVar::ResourcePath_TriggerPlatform, ConstantVar::Pool_Platform,
                   kRingsAtOnce * triggers);
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    if (pillars && GameController::GetPhoneLevel() != 3)
        pools->Reserve(pillars->cylinderPath, ConstantVar::Pool_Platform, entriesAtOnce);
    ReserveRunLists(tower, row, entriesAtOnce);
}
