#pragma once
// Registers the render components with the prefab loader, under the field names prefab files use:
//   MeshRenderer: mesh (a mesh descriptor), material (a material name), color (tint of the material's
//                 "_Color", given to this renderer's own copy), enabled
//   Camera, Light, TrailRenderer, ParticleRenderer (shape "cone" or "sphere"), GlowSprite: their public
//                 settings, material by name, enabled
// Meshes are taken from `meshes`, so equal descriptors share one mesh; materials from `materials`; a name
// the library does not have is an error of the prefab.
namespace engine {

class ComponentRegistry;
class MeshLibrary;
class MaterialLibrary;

void RegisterRenderComponents(ComponentRegistry& registry, MeshLibrary& meshes, MaterialLibrary& materials);

}  // namespace engine
