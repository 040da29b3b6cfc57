/*
 * Cuts an object's mesh by a world plane and shows the halves on two other objects.
 * MakeSliceObject builds a target whose renderers point into its SlicedPart; SliceInto moves the
 * plane into mesh space, has the slicer fill both parts, then lets Dress set pose, materials and
 * active state. Slice does the same with two new objects and destroys a side left inactive.
 */
#include "engine/render/scene/ObjectSlicer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/scene/MeshRenderer.h"

namespace engine {
namespace {

MeshRenderer* CapRenderer(GameObject& object) {
    Transform* cap = object.transform()->Find("Cap");
    return cap ? cap->gameObject()->GetComponent<MeshRenderer>() : nullptr;
}

// Runs after the slicer has filled the target's part, because the active state is read from it.
// The target must have a SlicedPart; SliceInto checks that first.
void Dress(GameObject& target, const GameObject& source, const MeshRenderer& look,
           const std::shared_ptr<Material>& capMaterial) {
    const Transform& from = *source.transform();
    Transform& to = *target.transform();
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    to.SetLocalScale(from.lossyScale());
    if (auto* renderer = target.GetComponent<MeshRenderer>())
        renderer->SetSharedMaterial(look.sharedMaterial());
    if (MeshRenderer* cap = CapRenderer(target)) cap->SetSharedMaterial(capMaterial);
    target.SetActive(!target.GetComponent<SlicedPart>()->side->IsEmpty());
}

}  // namespace

GameObject* ObjectSlicer::MakeSliceObject(Scene& scene, std::string name, Transform* parent, size_t vertices,
                                          size_t indices) {
    GameObject* object = scene.CreateGameObject(std::move(name), parent);
    auto* part = object->AddComponent<SlicedPart>();
    const std::shared_ptr<MeshSide>& side = part->side;
    MeshSlicer::Reserve(*side, vertices, indices);
    // The renderers share the part's meshes (aliasing the part's ownership), so a new cut shows at once.
    object->AddComponent<MeshRenderer>()->SetMesh(std::shared_ptr<const Mesh>(side, &side->body));
    // CapRenderer finds this child by its name, so the two strings must stay the same.
    GameObject* cap = scene.CreateGameObject("Cap", object->transform());
    // Both renderers share ownership of the whole MeshSide, so either one alone keeps body and cap
    // alive.
    cap->AddComponent<MeshRenderer>()->SetMesh(std::shared_ptr<const Mesh>(side, &side->cap));
    return object;
}

int ObjectSlicer::SliceInto(const GameObject& source, const Vector3& anchor, const Vector3& normal,
                            const std::shared_ptr<Material>& capMaterial, GameObject& front,
                            GameObject& back) {
    const auto* look = source.GetComponent<MeshRenderer>();
    auto* frontPart = front.GetComponent<SlicedPart>();
    auto* backPart = back.GetComponent<SlicedPart>();
    // Leaves before anything is written, so both targets keep their earlier cut and state.
    if (!look || !look->mesh() || !frontPart || !backPart) return 0;
    // The plane into the mesh's own space: points by the inverse pose, the normal by the transposed
    // linear part, which keeps it upright to the plane under a scale that differs by axis.
    const Matrix4 toWorld = source.transform()->localToWorldMatrix();
    // The inverse needs a scale with no zero axis.
    const Vector3 point = Vector3(glm::inverse(toWorld) * glm::vec4(anchor, 1.0f));
    // Under scale (2, 1, 1) the world normal (1, 1, 0) becomes (2, 1, 0): the world plane x + y =
    // 0 is 2x + y = 0 in the mesh. The result is not unit length.
    const Vector3 localNormal = glm::transpose(glm::mat3(toWorld)) * normal;
    const int sides = slicer_.Slice(*look->mesh(), point, localNormal, *frontPart->side, *backPart->side);
    Dress(front, source, *look, capMaterial);
    Dress(back, source, *look, capMaterial);
    return sides;
}

std::vector<GameObject*> ObjectSlicer::Slice(const GameObject& source, const Vector3& anchor,
                                             const Vector3& normal,
                                             const std::shared_ptr<Material>& capMaterial,
                                             Transform* parent) {
    Scene& scene = source.scene();
    GameObject* front = MakeSliceObject(scene, source.name() + "_front", parent);
    GameObject* back = MakeSliceObject(scene, source.name() + "_back", parent);
    SliceInto(source, anchor, normal, capMaterial, *front, *back);
    std::vector<GameObject*> sides;
    for (GameObject* side : {front, back}) {
        // Reads the object's own flag, so an inactive `parent` does not make a side look empty.
        if (side->activeSelf()) {
            sides.push_back(side);
        } else {
            scene.Destroy(side);
        }
    }
    return sides;
}

}  // namespace engine
