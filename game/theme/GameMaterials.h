#pragma once
// GameMaterials: the named materials of the piano look that the piece assets and the scene refer to.
// They must exist before any prefab loads, since a prefab naming an unknown material is refused.
namespace engine {
class MaterialLibrary;
}

void DefineGameMaterials(engine::MaterialLibrary& materials);
