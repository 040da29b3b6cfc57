#pragma once
// The screens' use of the UI pool: floating labels are spawned from "Pool_UI" under a parent of the HUD
// and go back to it when done.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A live pooled instance of the asset at `path`, placed under `parent` at its origin with scale 1; none
// when the pool front end is missing or the asset is not shipped.
engine::GameObject* SpawnFromUIPool(std::string_view path, engine::Transform* parent);
// Returns the object to "Pool_UI" when that pool exists; nothing otherwise.
void DespawnToUIPool(engine::GameObject& object);
// Grows the UI pool's instances of `path` to `count`, so that spawning that many at once creates nothing.
void ReserveInUIPool(std::string_view path, int count);
