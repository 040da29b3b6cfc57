/*
 * Places the column segments of the story tower and gives them back to the pool. Placement goes
 * through SpawnSegment, which records the segment in currCylinders, so Clear can despawn the whole
 * run from one list. A segment placed for a ring is also kept in platformCylinderDic under that
 * ring until TakeSegmentOf, Revive or Clear removes the entry. BornStoryCylinders builds the tall
 * column, or hands over to BornMusicBoxCylinders when the tower uses the music box.
 */
#include "game/tower/StoryColumn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/StaveController.h"
#include "game/core/ConstantVar.h"
#include "game/data/StageStory.h"
#include "game/pool/PoolManager.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/TowerTheme.h"

namespace {

// A fixed-height segment starts this far above the ring it stands on.
const engine::Vector3 kAboveRing{0.0f, 4.0f, 0.0f};

}  // namespace

engine::Transform* StoryColumn::SpawnSegment(PlatformManager& tower, std::string_view path) {
    engine::Transform* segment = tower.SpawnColumnSegment(path);
    if (segment) currCylinders.emplace_back(segment->gameObject());
    return segment;
}

void StoryColumn::BornStoryFixedHeightCylinder(PlatformManager& tower, const engine::Vector3& position,
                                               CylinderHeightType type) {
    if (!ThemeUsesHeightTypedColumns()) return;
    if (engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPath(type))) {
        segment->SetPosition(position);
        // In a theme of height-typed segments these are the column, and the music stave runs down them.
        if (auto* stave = StaveController::InstanceOrNull()) stave->BornCylinders(segment);
    }
}

void StoryColumn::BornStoryFixedHeightCylinderNew(PlatformManager& tower, engine::Transform* ring,
                                                  CylinderHeightTypeNew type) {
    if (!isFixedHeightCylinderNew || !ring) return;
    if (engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPathNew(type))) {
        segment->SetPosition(ring->position() + kAboveRing);
        // A second segment for the same ring replaces the first in this map; the first stays in
        // currCylinders and is still despawned by Clear.
        platformCylinderDic[ring] = segment;
    }
}

void StoryColumn::BornStoryFixedHeightCylinderNew(PlatformManager& tower, const engine::Vector3& position,
                                                  CylinderHeightTypeNew type) {
    if (!isFixedHeightCylinderNew) return;
    if (engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPathNew(type))) {
        segment->SetPosition(position + kAboveRing);
    }
}

void StoryColumn::BornStoryCylinders(PlatformManager& tower) {
    const StageStory* level = tower.story.currStageStory;
    const float height = tower.cylinderHeight;
    // The height is a divisor below, so zero or less has to stop here.
    if (!ThemeHasColumn() || ThemeUsesHeightTypedColumns() || !level || height <= 0.0f) return;
    if (tower.isMusicBoxCylinders) {
        BornMusicBoxCylinders(tower);
        return;
    }
    const StageStory& row = *level;
    const float length =
        17.5f * row.middleCount + 15.0f * (row.startCount + row.easyCount) + 18.0f * row.hardCount;
    // With 2 start, 4 easy, 4 middle and 2 hard rings the length is 70 + 90 + 36 = 196. At a
    // height of 20 that gives 9 whole segments, plus 9 spare: 18.
    const int n = static_cast<int>(length / height) + 9;
    const auto& entries = PlatformManager::currPlatforms;
    const float firstHeight =
        entries.empty() || !entries.front() ? 0.0f : entries.front()->transform()->localPosition().y;
    std::vector<engine::Transform*> column;
    for (int i = 0; i < n; ++i) {
        engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPath());
        if (!segment) return;
        // The column is built from the bottom up. In the example above, with the first ring at 0,
        // it runs from -196 to -196 + 17 * 20 = 144, so the spare segments reach above the first
        // ring.
        segment->SetLocalPosition({0.0f, firstHeight - length + height * i, 0.0f});
        column.push_back(segment);
    }
    StaveController* stave = StaveController::InstanceOrNull();
    if (stave) {
        // The stave gets the segments from the top down, and the fifteen added below carry on in
        // that order.
        for (auto it = column.rbegin(); it != column.rend(); ++it) stave->BornCylinders(*it);
    }
    // The front entry is the lowest segment of this column as long as currCylinders was empty on
    // entry, so this method has to run before other segments are recorded.
    const engine::Vector3 below = currCylinders.front()->transform()->localPosition();
    for (int i = 1; i <= 15; ++i) {
        engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPath());
        if (!segment) return;
        segment->SetLocalPosition(below - engine::Vector3(0.0f, height * i, 0.0f));
        if (stave) stave->BornCylinders(segment);
    }
}

void StoryColumn::BornMusicBoxCylinders(PlatformManager& tower) {
    const StageStory* level = tower.story.currStageStory;
    const float height = tower.cylinderHeight;
    if (!level || height <= 0.0f) return;
    const StageStory& row = *level;
    const float top = tower.musicBoxTrans ? tower.musicBoxTrans->localPosition().y : 0.0f;
    const float length = row.startHeight * row.startCount + row.easyHeight * row.easyCount +
                         row.middleHeight * row.middleCount + row.hardHeight * row.hardCount +
                         row.veryHardHeight * row.veryHardCount;
    const int n = static_cast<int>(length / height) + 10;
    StaveController* stave = StaveController::InstanceOrNull();
    for (int i = 0; i < n; ++i) {
        engine::Transform* segment = SpawnSegment(tower, PlatformPath::GetCylinderPath());
        if (!segment) return;
        // The first segment sits one height below the music box and the rest follow downwards:
        // with top 0 and height 20 they are at -20, -40 and so on.
        segment->SetLocalPosition({0.0f, top - height - height * i, 0.0f});
        if (stave) stave->BornCylinders(segment);
    }
}

bool StoryColumn::TakeSegmentOf(const engine::Transform* ring, engine::Ref<engine::Transform>& segment) {
    const auto* kept = ring ? platformCylinderDic.Find(ring) : nullptr;
    if (!kept) return false;
    // kept points into the map, and erase empties that slot or moves another entry into it, so the
    // Ref is copied out first.
    segment = *kept;
    platformCylinderDic.erase(ring);
    return true;
}

void StoryColumn::Revive(PlatformManager& tower, engine::Transform* died, engine::Transform* revive) {
    if (!isFixedHeightCylinderNew) return;
    if (const auto* segment = platformCylinderDic.Find(died)) {
        // The segment is hidden, not despawned; it remains in currCylinders, and Clear returns it
        // to the pool.
        if (*segment) (*segment)->gameObject()->SetActive(false);
        platformCylinderDic.erase(died);
    }
    BornStoryFixedHeightCylinderNew(tower, died, CylinderHeightTypeNew::height150);
    if (tower.musicBoxTrans) tower.musicBoxTrans->SetLocalPosition(revive->localPosition() + kAboveRing);
}

void StoryColumn::Clear() {
    platformCylinderDic.clear();
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform);
    for (const auto& segment : currCylinders) {
        if (segment && pool) pool->Despawn(segment->transform());
    }
    currCylinders.clear();
}
