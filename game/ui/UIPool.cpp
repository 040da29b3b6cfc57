/*
 * Spawns, returns and reserves objects of the one UI pool. Spawning and reserving go through
 * PoolController, while a return looks the pool up in PoolManager.
 */
#include "game/ui/UIPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"

engine::GameObject* SpawnFromUIPool(std::string_view path, engine::Transform* parent) {
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools) return nullptr;
    engine::Transform* t = pools->SpawnItem(path, ConstantVar::Pool_UI);
    if (!t) return nullptr;
    // The parent is set first because position and scale are local to it. Resetting both wipes
    // what an earlier use left behind, such as a tweened scale.
    t->SetParent(parent, false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    return t->gameObject();
}

void DespawnToUIPool(engine::GameObject& object) {
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_UI)) pool->Despawn(object.transform());
}

void ReserveInUIPool(std::string_view path, int count) {
    if (PoolController* pools = PoolController::InstanceOrNull())
        pools->Reserve(path, ConstantVar::Pool_UI, count);
}
