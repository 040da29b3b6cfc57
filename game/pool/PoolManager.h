#pragma once
// PoolManager: keeps the named pools. Each pool is a child object of the manager, named after the pool.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/pool/SpawnPool.h"

class PoolManager : public MSingleton<PoolManager> {
    ENGINE_COMPONENT(PoolManager)

    // Every pool by name; callers despawn through it.
    inline static std::map<std::string, engine::Ref<SpawnPool>, std::less<>> Pools;

    SpawnPool* Create(std::string_view poolName);
    // The pool of that name, or none.
    static SpawnPool* Get(std::string_view poolName);
};
