/*
 * Fills the mesh and material libraries, registers the engine's and the game's component types,
 * some of them with those libraries, and only then opens the prefab library on the finished
 * registry.
 */
#include "game/scene/GameAssets.h"

#include "engine/anim/AnimComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/scene/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/ball/BallComponents.h"
#include "game/skins/SkinComponents.h"
#include "game/theme/EffectComponents.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/ThemeLook.h"
#include "game/tower/PianoKeyMesh.h"
#include "game/tower/TowerComponents.h"
#include "game/ui/UIComponentTypes.h"

GameAssets::GameAssets(const engine::Resources& resources) {
    // Materials first: prefabs name them, and an unknown name refuses the prefab.
    DefineGameMaterials(materials_);
    DefineThemeLookMaterials(materials_);
    AddPianoKeyShape(meshes_);
    engine::RegisterRenderComponents(registry_, meshes_, materials_);
    engine::RegisterAnimComponents(registry_);
    engine::RegisterPhysicsComponents(registry_);
    RegisterTowerComponents(registry_);
    RegisterBallComponents(registry_, materials_);
    RegisterEffectComponents(registry_);
    engine::RegisterUiComponents(registry_);
    RegisterScreenComponents(registry_);
    RegisterSkinComponents(registry_);
    // Created here and not in the initialiser list, so that every type above is registered first.
    // As the last member it is also destroyed first, before the registry it was given.
    prefabs_ = std::make_unique<engine::PrefabLibrary>(resources, registry_);
}
