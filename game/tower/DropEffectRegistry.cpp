/*
 * Pairs each drop effect with its ring in one flat list and hands effects back to the particle
 * pool singly or a ring at a time. The ring pointer serves only as a key and is never followed.
 * Entries leave the list even when there is no pool to take them.
 */
#include "game/tower/DropEffectRegistry.h"

#include <algorithm>

#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolManager.h"
#include "game/theme/DropDecals.h"

namespace {

// A decal shows for its time and fades for 1 s; the ball leaves one at most every interval.
constexpr int kEffectsAtOnce =
    static_cast<int>((DropDecals::ShowSeconds + 1.0f) / Ball::MinDropEffectInterval) + 2;

}  // namespace

void DropEffectRegistry::Reserve() {
    platfromDropDic.reserve(kEffectsAtOnce);
}

void DropEffectRegistry::Add(const engine::Transform* ring, engine::Transform* effect) {
    if (!ring || !effect) return;
    // Ring and effect must both match: a pooled effect used again under another ring gets its own
    // entry.
    const bool listed = std::any_of(platfromDropDic.begin(), platfromDropDic.end(), [&](const Entry& e) {
        return e.first == ring && e.second.get() == effect;
    });
    if (!listed) platfromDropDic.emplace_back(ring, effect);
}

void DropEffectRegistry::Despawn(const engine::Transform* ring, engine::Transform* effect) {
    if (!ring || !effect) return;
    auto found = std::find_if(platfromDropDic.begin(), platfromDropDic.end(),
                              [&](const Entry& e) { return e.first == ring && e.second.get() == effect; });
    // An effect that already went back with its ring is no longer listed, so a late call for it
    // ends here and does not despawn it twice.
    if (found == platfromDropDic.end()) return;
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle)) pool->Despawn(effect, true);
    platfromDropDic.erase(found);
}

void DropEffectRegistry::DespawnAll(const engine::Transform* ring) {
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
    for (auto entry = platfromDropDic.rbegin(); entry != platfromDropDic.rend(); ++entry) {
        if (entry->first == ring && entry->second && pool) pool->Despawn(entry->second.get(), true);
    }
    // Erasing waits until the walk is over, because removing entries inside it would invalidate
    // the reverse iterators.
    std::erase_if(platfromDropDic, [ring](const Entry& e) { return e.first == ring; });
}

int DropEffectRegistry::CountOn(const engine::Transform* ring) const {
    return static_cast<int>(std::count_if(platfromDropDic.begin(), platfromDropDic.end(),
                                          [ring](const Entry& e) { return e.first == ring; }));
}
