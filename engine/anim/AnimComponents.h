#pragma once
// The animation components prefab files may name, registered with their fields.
namespace engine {

class ComponentRegistry;

// Registers Animator ("states").
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
