#include "game/tower/EndlessTower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/data/DataManager.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PrefabPool.h"
#include "game/pool/SpawnPool.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/tower/TowerTheme.h"

namespace {

// What a ring of one band takes: the gap above it, its piece, its turn range and its column segment.
struct Band {
    float height = 0.0f;
    const std::string* path = nullptr;
    float angleMin = 0.0f, angleMax = 0.0f;
    CylinderHeightType column = CylinderHeightType::height15;
    int pieces = -1;  // its pieces in EndlessTower::bandPieces (none for the first ring)
};

// The band of ring `index` of a row. Start and easy rings come in order; beyond them the band is drawn:
// middle with chance M / (C - S - E), else a second draw gives hard with chance (M + H) / (C - S - E)
// and very hard with the rest.
Band BandOf(const StageEndless& row, int index, engine::Random& random) {
    const int S = row.startCount, E = row.easyCount, M = row.middleCount, H = row.hardCount, C = row.count;
    // A row whose stretch is all start and easy rings never reaches the draw; nor does a damaged one.
    const bool drawn = index >= S + E && C > S + E;
    if (!drawn && index < S) {
        return {row.startHeight,   &PlatformPath::GetStartPath(), row.startAngleMin,
                row.startAngleMax, CylinderHeightType::height15,  0};
    }
    if (!drawn) {
        return {row.easyHeight,   &PlatformPath::GetEasyPath(), row.easyAngleMin,
                row.easyAngleMax, CylinderHeightType::height15, 1};
    }
    if (random.Range(S + E, C) < S + E + M) {
        return {row.middleHeight,   &PlatformPath::GetNormalPath(), row.middleAngleMin,
                row.middleAngleMax, CylinderHeightType::height16,   2};
    }
    if (random.Range(S + E, C) < S + E + M + H) {
        return {row.hardHeight,   &PlatformPath::GetHardPath(), row.hardAngleMin,
                row.hardAngleMax, CylinderHeightType::height17, 3};
    }
    return {row.veryHardHeight, &PlatformPath::GetVeryHardPath(), row.hardAngleMin,
            row.hardAngleMax,   CylinderHeightType::height18,     4};
}

constexpr int kRevives = 4;  // continues a run may take, each a ring more in the queue
constexpr int kFlying = 6;   // rings passed within the 0.8 s they fly apart

SpawnPool* PlatformPool() {
    return PoolManager::Get(ConstantVar::Pool_Platform);
}

bool HasIdleInstance(const std::string& path) {
    const SpawnPool* pool = PlatformPool();
    const PrefabPool* pieces = pool ? pool->Find(PoolController::AssetName(path)) : nullptr;
    if (!pieces) return false;
    const auto& idle = pieces->despawned();
    return std::any_of(idle.begin(), idle.end(), [](const auto& piece) { return static_cast<bool>(piece); });
}

// Every instance the platform pool holds, live or idle.
int PlatformInstances() {
    const SpawnPool* pool = PlatformPool();
    int count = 0;
    if (pool) {
        for (const auto& sub : pool->prefabPools()) count += sub->InstanceCount();
    }
    return count;
}

}  // namespace

void EndlessTower::InitEndlessPlatform(PlatformManager& tower) {
    currEndlessLevel = 1;
    const StageEndless* row = DataManager::GetStageEndlessByID(currEndlessLevel);
    if (!row) {
        engine::Log::Error("PlatformManager: endless mode cannot start: the endless table has no row 1");
        return;
    }
    // The lowered count stays for later runs, as every run starts on row 1.
    preLoadPlatformCount = std::min(preLoadPlatformCount, row->count);
    if (!WarmPools(tower)) return;
    for (int index = -1; index < preLoadPlatformCount; ++index) BornEndlessItem(tower, *row, index);
    endlessPlatformsAmount = preLoadPlatformCount;
    passLevelCount = 0;
}

bool EndlessTower::WarmPools(PlatformManager& tower) {
    // The rings alive at once: the queue, a few continues and the rings still flying apart.
    const int ringsAtOnce = preLoadPlatformCount + 1 + kRevives + kFlying;
    PlatformManager::platformsQueue.reserve(static_cast<size_t>(preLoadPlatformCount + 1 + kRevives));
    tower.pass.destroyingPlatformEntities.reserve(static_cast<size_t>(kFlying * 2));
    // A broken ring goes back to its pool where it is, under the tower (the pool takes it from there when it
    // hands it out again), so in a theme that breaks its rings the tower comes to hold every ring used.
    const int ringRoom = ThemeBreaksRings() ? std::max(ringsAtOnce, PlatformInstances()) : ringsAtOnce;
    tower.transform()->ReserveChildren(tower.transform()->childCount() + ringRoom);
    bandPieces = PlatformPath::GetBandPaths();
    // An endless run draws from every band, the very hard one too.
    for (const std::vector<std::string>& pieces : bandPieces) {
        if (!tower.PreparePieces(pieces, PlatformManager::kPiecePreload)) return false;
    }
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools) return true;
    // A run of rings of one band can put every live column segment on one height, the gap they fill
    // (up to `cyclindersUpdateHeight` above the head ring, at 15 units the gap at the least).
    const int segmentsAtOnce = preLoadPlatformCount + 2 + static_cast<int>(cyclindersUpdateHeight / 15.0f);
    cylindersQueue.reserve(static_cast<size_t>(segmentsAtOnce));
    tower.CylindersParent()->ReserveChildren(tower.CylindersParent()->childCount() + segmentsAtOnce);
    if (!ThemeUsesHeightTypedColumns()) return true;
    for (int t = 0; t < 4; ++t) {
        const std::string& path = PlatformPath::GetCylinderPath(static_cast<CylinderHeightType>(t));
        if (!path.empty()) pools->Reserve(path, ConstantVar::Pool_Platform, segmentsAtOnce);
    }
    return true;
}

void EndlessTower::InitEndlessCylinders(PlatformManager& tower) {
    if (!ThemeHasColumn() || ThemeUsesHeightTypedColumns()) return;
    for (int i = 0; i < preLoadCylindersCount; ++i) {
        engine::Transform* segment = tower.SpawnColumnSegment(PlatformPath::GetCylinderPath());
        if (!segment) return;
        segment->SetLocalPosition(firstCyclinderPos - engine::Vector3(0.0f, tower.cylinderHeight * i, 0.0f));
        cylindersQueue.emplace_back(segment);
    }
}

engine::Transform* EndlessTower::BornEndlessItem(PlatformManager& tower, const StageEndless& row, int index) {
    engine::Random& random = tower.scene().random();
    const bool first = index == -1;
    const Band band =
        first ? Band{0.0f, &PlatformPath::GetFirstPlatformPath(), 0.0f, 0.0f, CylinderHeightType::height18}
              : BandOf(row, index, random);
    tower.currentYOffset -= band.height;
    const std::string& path = band.pieces < 0 ? *band.path : Available(*band.path, bandPieces[band.pieces]);
    engine::Transform* ring = tower.SpawnPlatformPiece(path);
    if (!ring) return nullptr;
    if (ring->parent() != tower.transform()) ring->SetParent(tower.transform(), false);
    ring->SetLocalPosition({0.0f, tower.currentYOffset, 0.0f});
    ring->SetLocalRotation(engine::AngleAxis(first ? 0.0f : tower.constructAngle, {0.0f, 1.0f, 0.0f}));
    ring->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (!first) {
        // The sign is +1 for 0 to 5 of -5 to 5, so a turn to the right is a little more likely.
        const float sign = random.Range(-5, 6) >= 0 ? 1.0f : -1.0f;
        tower.constructAngle += sign * random.Range(band.angleMin, band.angleMax);
    }
    PlatformManager::StopPositionTween(ring);
    if (PlatformEntity* entity = tower.EntityOf(ring, true)) entity->Init();
    PlatformManager::platformsQueue.emplace_back(ring);
    InitEndlessFixedHeightCylinders(tower, ring->position(), band.column);
    if (auto* props = first ? nullptr : PlatformProp_Acc::InstanceOrNull()) {
        props->BornProp(ring, passLevelCount + static_cast<int>(PlatformManager::platformsQueue.size()));
    }
    return ring;
}

const std::string& EndlessTower::Available(const std::string& drawn, const std::vector<std::string>& band) {
    if (HasIdleInstance(drawn)) return drawn;
    const auto at = std::find(band.begin(), band.end(), drawn);
    if (at == band.end()) return drawn;
    const size_t from = static_cast<size_t>(at - band.begin());
    for (size_t step = 1; step < band.size(); ++step) {
        const std::string& next = band[(from + step) % band.size()];
        if (HasIdleInstance(next)) return next;
    }
    return drawn;  // every piece of the band is alive: the pool makes one more
}

void EndlessTower::InitEndlessFixedHeightCylinders(PlatformManager& tower, const engine::Vector3& position,
                                                   CylinderHeightType type) {
    if (!ThemeUsesHeightTypedColumns()) return;
    if (engine::Transform* segment = tower.SpawnColumnSegment(PlatformPath::GetCylinderPath(type))) {
        segment->SetPosition(position);
        cylindersQueue.emplace_back(segment);
    }
}

void EndlessTower::UpdateBornPlatform(PlatformManager& tower, int continuousCount) {
    auto& rings = PlatformManager::platformsQueue;
    if (rings.empty()) return;  // nothing to pass: the run could not build its tower
    // With no column at all there is nothing to recycle and the pass goes on without it.
    if (!cylindersQueue.empty() && cylindersQueue.front() && rings.front() &&
        cylindersQueue.front()->position().y - rings.front()->position().y >= cyclindersUpdateHeight) {
        UpdateBornCylinderPlatform(tower);
    }
    passLevelCount += 1;
    engine::Ref<engine::Transform> passed = rings.front();
    rings.erase(rings.begin());
    if (passed && ThemeBreaksRings()) {
        tower.pass.BreakPlatform(tower, passed.get(), continuousCount);
    } else if (passed) {
        tower.pass.DestroyPlatformMethod(tower, passed.get());
    }
    endlessPlatformsAmount += 1;
    const StageEndless* row = DataManager::GetStageEndlessByID(currEndlessLevel);
    if (row && endlessPlatformsAmount > row->count) {
        endlessPlatformsAmount = 1;
        currEndlessLevel = std::min(currEndlessLevel + 1, DataManager::GetStageEndlessCount());
        row = DataManager::GetStageEndlessByID(currEndlessLevel);
    }
    if (row) BornEndlessItem(tower, *row, endlessPlatformsAmount - 1);
}

void EndlessTower::UpdateBornCylinderPlatform(PlatformManager& tower) {
    if (!ThemeHasColumn() || cylindersQueue.empty()) return;
    engine::Ref<engine::Transform> top = cylindersQueue.front();
    cylindersQueue.erase(cylindersQueue.begin());
    if (!top) return;
    const engine::Vector3 place = top->localPosition();
    if (SpawnPool* pool = PlatformPool()) pool->Despawn(top.get());
    if (ThemeUsesHeightTypedColumns()) return;  // each ring brings its own segment
    if (engine::Transform* segment = tower.SpawnColumnSegment(PlatformPath::GetCylinderPath())) {
        segment->SetLocalPosition(place -
                                  engine::Vector3(0.0f, tower.cylinderHeight * preLoadCylindersCount, 0.0f));
        cylindersQueue.emplace_back(segment);
    }
}

void EndlessTower::ClearCylinders() {
    SpawnPool* pool = PlatformPool();
    for (const auto& segment : cylindersQueue) {
        if (segment && pool) pool->Despawn(segment.get());
    }
    cylindersQueue.clear();
}

void EndlessTower::Revive(engine::Transform* revive) {
    PlatformManager::platformsQueue.insert(PlatformManager::platformsQueue.begin(),
                                           engine::Ref<engine::Transform>(revive));
}
