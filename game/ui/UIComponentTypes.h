#pragma once
// The component types the pooled UI assets ("PoolManager/UI/...") are made of, for the prefab loader:
// labels, sprites and tweens with the fields those assets set, and the floating score and smash labels.
namespace engine {
class ComponentRegistry;
}

void RegisterScreenComponents(engine::ComponentRegistry& registry);
