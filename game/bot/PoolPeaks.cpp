/*
 * Sums live and total instances over the prefab pools of each pool and raises that pool's stored
 * peaks to them.
 */
#include "game/bot/PoolPeaks.h"

#include <algorithm>

#include "game/pool/PoolManager.h"

void SamplePools(PoolPeaks& peaks) {
    for (const auto& [name, poolRef] : PoolManager::Pools) {
        const SpawnPool* pool = poolRef.get();
        if (!pool) continue;
        int live = 0, total = 0;
        for (const auto& sub : pool->prefabPools()) {
            live += static_cast<int>(sub->spawned().size());
            total += sub->InstanceCount();
        }
        // A name met for the first time starts from zero.
        auto& peak = peaks[name];
        peak.first = std::max(peak.first, live);
        peak.second = std::max(peak.second, total);
    }
}
