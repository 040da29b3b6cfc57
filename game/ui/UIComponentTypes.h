#pragma once
// The screens' own component types in the pooled UI assets ("PoolManager/UI/..."), for the prefab loader:
// the floating score label and the smash label. The widgets and tweens they are made of are the UI
// toolkit's (engine::RegisterUiComponents).
namespace engine {
class ComponentRegistry;
}

void RegisterScreenComponents(engine::ComponentRegistry& registry);
