#pragma once
// The tower's components that piece assets name, registered with their authored fields.
namespace engine {
class ComponentRegistry;
}

void RegisterTowerComponents(engine::ComponentRegistry& registry);
