#pragma once
// Registers the game components the effect assets under "PoolManager/" use: `DropDecals` (field
// `oriColor`) on a drop effect's mark and `SuccessEffect` on the success burst.
namespace engine {
class ComponentRegistry;
}

void RegisterEffectComponents(engine::ComponentRegistry& registry);
