#pragma once
// PlatformEntity: the index of one ring piece, built once per pooled object. It knows the ring's segments
// (its direct children) with their rigid bodies and rest poses, its colliders, its renderers sorted by tag,
// and the moving parts, piano keys, part animators and colour changers inside it. The tower colours a ring
// and makes it fly apart through this index, and restores it before the piece goes back to its pool.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Rigidbody;
class Collider;
class MeshRenderer;
class Material;
}  // namespace engine
class PlatformPartAnimator;
class PlatformChangeColor;
class PlatformRotate;
class PlatformVerticalMove;
class PianoKey;

class PlatformEntity : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformEntity)

    PlatformEntity() = default;
    // A copy is a fresh piece: only the authored field comes along, the index is built anew.
    PlatformEntity(const PlatformEntity& other)
        : Behaviour(other), isTriggerPlatform(other.isTriggerPlatform) {}

    // Authored: the piece is a trigger ring, cut by angle rather than by a ray.
    bool isTriggerPlatform = false;

    // The index, filled by Init.
    engine::Ref<engine::Transform> mTrans;
    std::vector<engine::Ref<engine::Rigidbody>> platformFlyRigList;
    std::vector<engine::Ref<PlatformPartAnimator>> platformAnimator;
    std::vector<engine::Ref<PlatformChangeColor>> platformChangeColor;
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::Collider>> PlatformColliders;
    std::vector<engine::Ref<PlatformRotate>> platformRotateList;
    std::vector<engine::Ref<engine::Transform>> platformPartTransforms;
    std::map<const engine::Transform*, engine::Vector3> platformPartOriPos;
    std::map<const engine::Transform*, engine::Quaternion> platformPartOriRot;
    std::vector<engine::Ref<PianoKey>> pianoKeyArr;
    std::vector<engine::Ref<PlatformVerticalMove>> platformVerticalMoveList;
    std::vector<engine::Ref<engine::MeshRenderer>> normalRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> failRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> triggerRenderer;
    int index = 0;
    bool isInit = false;

    void Awake() override;

    // Builds the index once; later calls do nothing.
    void Init();
    // Bounce feedback: the next colour step on the colour parts, and the part animations.
    void BeHit();
    // Every colour part back to its first colour, hidden.
    void Reset();
    // The ring's rest materials (the tower builder's, else the piece's own).
    void BeforeShock();
    // The smash material on every sorted renderer.
    void BeShock();

    // Puts every segment back at its rest pose, its body kinematic, and every collider on.
    void RestoreParts();

private:
    void SortRenderers();
    void SetMaterials(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
                      const std::shared_ptr<engine::Material>& material);

    // The material each sorted renderer had when the index was built, for scenes that set no ring materials.
    std::map<const engine::MeshRenderer*, std::shared_ptr<engine::Material>> oriMaterials_;
};
