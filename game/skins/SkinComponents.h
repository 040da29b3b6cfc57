#pragma once
// The skin gallery's and the daily bonus's components that prefab files name, with their fields.
namespace engine {
class ComponentRegistry;
}

void RegisterSkinComponents(engine::ComponentRegistry& registry);
