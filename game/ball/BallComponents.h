#pragma once
// The colour reactions a ball model or its trail may carry in a prefab, registered with their fields
// (BallChangeColor, BallLightPointChangeColor, TrailChangeColor, TrailChangeColor1, TrialChangeColor2);
// materials are named from the game's catalogue. BallEntity is registered with the skins' components.
namespace engine {
class ComponentRegistry;
class MaterialLibrary;
}  // namespace engine

void RegisterBallComponents(engine::ComponentRegistry& registry, engine::MaterialLibrary& materials);
