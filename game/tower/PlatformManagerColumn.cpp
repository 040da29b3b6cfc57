// The column of the story tower: the fixed-height segment above each ring, the height-typed segments of
// themes that use them, the tall background column and its music-box variant.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/StaveController.h"
#include "game/core/ConstantVar.h"
#include "game/data/StageStory.h"
#include "game/pool/PoolManager.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/TowerTheme.h"

// Builds the tower's column out of pooled segments and hands them back when a run is cleared.
// Spawning goes through SpawnColumnSegment, which records the segment in currCylinders and leaves
// its position to the caller; ClearCylinders later walks that list. BornStoryCylinders serves
// themes that have a column but no height-typed segments, and passes the job to
// BornMusicBoxCylinders when isMusicBoxCylinders is set. A segment born for a given ring is also
// keyed by that ring in platformCylinderDic, so it can be found again.
engine::Transform* PlatformManager::SpawnColumnSegment(std::string_view path) {
    engine::Transform* segment = SpawnPlatformPiece(path);
    if (!segment) return nullptr;
    segment->SetParent(CylindersParent(), false);
    segment->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
    segment->SetLocalScale({1.0f, 1.0f, 1.0f});
    currCylinders.emplace_back(segment->gameObject());
    return segment;
}

void PlatformManager::BornStoryFixedHeightCylinder(const engine::Vector3& position, CylinderHeightType type) {
    if (!ThemeUsesHeightTypedColumns()) return;
    if (engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPath(type))) {
        segment->SetPosition(position);
        // In a theme of height-typed segments these are the column, and the music stave runs down them.
        if (auto* stave = StaveController::InstanceOrNull()) stave->BornCylinders(segment);
    }
}

// Places a segment 4 units above the ring and keys it by the ring, which is how HitPlatform finds
// the segment to fade.
void PlatformManager::BornStoryFixedHeightCylinderNew(engine::Transform* ring, CylinderHeightTypeNew type) {
    if (!isFixedHeightCylinderNew || !ring) return;
    if (engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPathNew(type))) {
        segment->SetPosition(ring->position() + engine::Vector3(0.0f, 4.0f, 0.0f));
        platformCylinderDic[ring] = segment;
    }
}

// Takes a bare position, so nothing goes into platformCylinderDic: HitPlatform cannot find this
// segment, and it stays until ClearCylinders returns it.
void PlatformManager::BornStoryFixedHeightCylinderNew(const engine::Vector3& position,
                                                      CylinderHeightTypeNew type) {
    if (!isFixedHeightCylinderNew) return;
    if (engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPathNew(type))) {
        segment->SetPosition(position + engine::Vector3(0.0f, 4.0f, 0.0f));
    }
}

void PlatformManager::BornStoryCylinders() {
    if (!ThemeHasColumn() || ThemeUsesHeightTypedColumns() || !currStageStory || cylinderHeight <= 0.0f)
        return;
    if (isMusicBoxCylinders) {
        BornMusicBoxCylinders();
        return;
    }
    const StageStory& row = *currStageStory;
    // With 4 start and easy rings, 2 middle and 1 hard, the length is 60 + 35 + 18 = 113. At a
    // cylinderHeight of 10 that makes 11 + 9 = 20 segments, from 113 below the first ring to 77
    // above it.
    const float length =
        17.5f * row.middleCount + 15.0f * (row.startCount + row.easyCount) + 18.0f * row.hardCount;
    const int n = static_cast<int>(length / cylinderHeight) + 9;
    const float firstHeight = currPlatforms.empty() || !currPlatforms.front()
                                  ? 0.0f
                                  : currPlatforms.front()->transform()->localPosition().y;
    std::vector<engine::Transform*> column;
    for (int i = 0; i < n; ++i) {
        engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPath());
        if (!segment) return;
        segment->SetLocalPosition({0.0f, firstHeight - length + cylinderHeight * i, 0.0f});
        column.push_back(segment);
    }
    StaveController* stave = StaveController::InstanceOrNull();
    if (stave) {
        // The segments were laid from the bottom up, but the stave is given them from the top
        // down, the order in which the loop below carries on.
        for (auto it = column.rbegin(); it != column.rend(); ++it) stave->BornCylinders(*it);
    }
    // The front entry is the lowest segment only if currCylinders was empty when this method
    // began; the 15 extra segments hang below it.
    const engine::Vector3 below = currCylinders.front()->transform()->localPosition();
    for (int i = 1; i <= 15; ++i) {
        engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPath());
        if (!segment) return;
        segment->SetLocalPosition(below - engine::Vector3(0.0f, cylinderHeight * i, 0.0f));
        if (stave) stave->BornCylinders(segment);
    }
}

void PlatformManager::BornMusicBoxCylinders() {
    if (!currStageStory || cylinderHeight <= 0.0f) return;
    const StageStory& row = *currStageStory;
    const float top = musicBoxTrans ? musicBoxTrans->localPosition().y : 0.0f;
    const float length = row.startHeight * row.startCount + row.easyHeight * row.easyCount +
                         row.middleHeight * row.middleCount + row.hardHeight * row.hardCount +
                         row.veryHardHeight * row.veryHardCount;
    const int n = static_cast<int>(length / cylinderHeight) + 10;
    StaveController* stave = StaveController::InstanceOrNull();
    for (int i = 0; i < n; ++i) {
        engine::Transform* segment = SpawnColumnSegment(PlatformPath::GetCylinderPath());
        if (!segment) return;
        // This column is laid from the top down, starting one segment height under the music box:
        // with top at 120 and a height of 10, the segments sit at 110, 100, 90 and so on.
        segment->SetLocalPosition({0.0f, top - cylinderHeight - cylinderHeight * i, 0.0f});
        if (stave) stave->BornCylinders(segment);
    }
}

void PlatformManager::ClearCylinders() {
    if (musicBoxTrans) musicBoxTrans->SetLocalPosition({0.0f, 120.0f, 0.0f});
    platformCylinderDic.clear();
    // Segments caught in the middle of a fade are reset before they go back to the pool, so the
    // next spawn does not get a half-faded one.
    for (const auto& fading : ceList) {
        if (fading) fading->BeOri();
    }
    ceList.clear();
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    for (const auto& segment : currCylinders) {
        if (segment && pool) pool->Despawn(segment->transform());
    }
    currCylinders.clear();
    endless.ClearCylinders();
}
