#pragma once
// GameAssets: what the game's prefabs need to load: the component registry with every engine and game
// component type, the shared meshes and named materials, and the prefab library over the asset folder.
// One set lives as long as the scene that uses it.
#include <memory>

#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"

class GameAssets {
public:
    explicit GameAssets(const engine::Resources& resources);
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    engine::ComponentRegistry& registry() { return registry_; }
    engine::MeshLibrary& meshes() { return meshes_; }
    engine::MaterialLibrary& materials() { return materials_; }
    engine::PrefabLibrary& prefabs() { return *prefabs_; }

private:
    engine::ComponentRegistry registry_;
    engine::MeshLibrary meshes_;
    engine::MaterialLibrary materials_;
    std::unique_ptr<engine::PrefabLibrary> prefabs_;
};
