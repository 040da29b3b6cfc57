#pragma once
// Transform: the place of a game object in the hierarchy (parent, ordered children) and its local pose
// (position, rotation, scale), with world-space queries. Conventions are those of engine/core/Math.h.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
    ENGINE_COMPONENT(Transform)

    Transform() = default;
    Transform(const Transform& other);  // copies the local pose; no parent, no children

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Makes `parent` (or none) the parent. With keepWorld the world pose stays as it was and the local
    // pose changes; without it the local pose stays. The object goes last among its new siblings.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Makes room for `count` children, so parenting up to that many later allocates nothing (a pool or a
    // builder calls it once, when it knows how many objects will come and go under this one).
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(std::max(count, 0))); }
    // The child at `index` (0 to childCount() - 1); an index out of range is a checked mistake (none).
    Transform* GetChild(int index) const;
    // A descendant by a path of child names such as "a/b"; none when a name is missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        ++changes_;
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        ++changes_;
    }
    Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(EulerToQuaternion(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        ++changes_;
    }

    // Counts the changes of the local pose and of the parent (every setter counts, even one that sets
    // the same value). A cache of something worked out from the pose keeps the count it saw: while the
    // counts of the transform and of its ancestors stay as they were, their poses have not changed. It
    // wraps after 2^32 changes, far more than any cache waits between two looks.
    uint32_t changes() const { return changes_; }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }
    Vector3 lossyScale() const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    // Turns by Euler angles in degrees, about the local axes (or the world axes).
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void Translate(const Vector3& offset, bool worldSpace = false);

    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class Scene;
    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    uint32_t changes_ = 0;
};

}  // namespace engine
