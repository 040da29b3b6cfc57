#pragma once
// Registers the physics components (colliders and Rigidbody) with a prefab component registry, under the
// field names of the prefab files.
namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
