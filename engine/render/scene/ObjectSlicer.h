#pragma once
// ObjectSlicer: cuts a scene object by a plane given in the world, through an anchor point with a normal,
// and puts the two sides into objects of their own. Each side object draws its part of the mesh (a mesh of
// its own) in the source's material, and its child "Cap" draws the faces that close the cut in the material
// given for them. The side objects are placed at the source's world pose; the source is left as it was.
//
// Side objects can be kept and cut into again (SliceInto): their meshes keep their storage, so a cut into
// objects that have held as large a part before allocates nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/mesh/MeshSlicer.h"

namespace engine {

class GameObject;
class Material;
class Scene;
class Transform;

// The part of a cut mesh an object shows; its renderers draw `side->body` and (child "Cap") `side->cap`.
class SlicedPart : public Component {
    ENGINE_COMPONENT(SlicedPart)

    SlicedPart() : side(std::make_shared<MeshSide>()) {}
    SlicedPart(const SlicedPart& other) : Component(other), side(std::make_shared<MeshSide>(*other.side)) {}

    std::shared_ptr<MeshSide> side;
};

class ObjectSlicer {
public:
    // An object ready to take a side of a cut: a renderer over a mesh of its own, and its cap child, with
    // room for a part of a mesh of up to `vertices` vertices and `indices` indices.
    static GameObject* MakeSliceObject(Scene& scene, std::string name, Transform* parent, size_t vertices = 0,
                                       size_t indices = 0);
    // Room to cut meshes of up to `vertices` vertices without allocating.
    void Reserve(size_t vertices) { slicer_.Reserve(vertices); }

    // Cuts the mesh `source` draws into `front` (the side the normal points to) and `back`, both made by
    // MakeSliceObject. Returns how many sides hold a part (0 when the source draws no mesh); a side
    // holding nothing is deactivated, a side holding a part activated.
    int SliceInto(const GameObject& source, const Vector3& anchor, const Vector3& normal,
                  const std::shared_ptr<Material>& capMaterial, GameObject& front, GameObject& back);

    // The sides that hold a part, as new objects under `parent` (front first).
    std::vector<GameObject*> Slice(const GameObject& source, const Vector3& anchor, const Vector3& normal,
                                   const std::shared_ptr<Material>& capMaterial, Transform* parent);

private:
    MeshSlicer slicer_;
};

}  // namespace engine
