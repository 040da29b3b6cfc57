/*
 * Keeps a tree of local poses and works out world poses on demand by recursing through the
 * parents, so moving a parent needs no update of its children. World setters convert their value
 * into the parent's space and store it through the local setters, which also count the change.
 * Reparenting edits both sides of the parent and child link, then refreshes activation once the
 * pose is settled.
 */
#include "engine/core/Transform.h"

#include "engine/core/Check.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Unlinks both sides but keeps the local pose, so the world pose may jump; SetParent restores it
// when asked to.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++changes_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {  // would make a loop: refused
        ENGINE_CHECK(false, parent == this
                                ? "parenting transform '" + gameObject()->name() + "' under itself"
                                : "parenting transform '" + gameObject()->name() + "' under its own child '" +
                                      parent->gameObject()->name() + "'");
        return;
    }
    // Read before Detach, because these walk the old parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    ++changes_;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // Dividing by the absolute scale and multiplying by its sign keeps mirroring: world 6
        // under parent -2 gives -3. A zero parent axis gives 0 instead of a division by zero.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale));
    }
    gameObject()->RefreshActivation();
}

Transform* Transform::GetChild(int index) const {
    const bool inRange = index >= 0 && index < childCount();
    ENGINE_CHECK(inRange, "child index " + std::to_string(index) + " of " + std::to_string(childCount()) +
                              " under '" + gameObject()->name() + "'");
    // The range is tested again here, so a bad index yields null even if execution continues past
    // the check.
    return inRange ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "a//b" works like "a/b" and an empty path returns this
        // transform.
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject()->name() == name) {
                // The first child of that name wins, with no backtracking: if a later sibling "a"
                // holds the "b", "a/b" finds nothing.
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the size is the last valid place: with three children, index 9
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Matrix4 Transform::localToWorldMatrix() const {
    // Applies scale first, then rotation, then translation, the same order as TransformPoint.
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes the outermost ancestor first, then each level's translation, rotation and scale in
    // turn.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return unrotated / glm::max(glm::abs(localScale_), Vector3(1e-6f)) * glm::sign(localScale_);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

// Multiplies per axis and ignores rotation, so it is only approximate below a rotated parent with
// uneven scale.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion delta = EulerToQuaternion(eulerDegrees);
    if (worldSpace) {
        // Multiplying delta on the left turns about world axes; on the right, as below, about
        // local ones.
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(glm::normalize(localRotation_ * delta));
    }
}

void Transform::Translate(const Vector3& offset, bool worldSpace) {
    // TransformDirection only rotates, so a local offset follows this object's axes but keeps its
    // length in world units whatever the scale.
    SetPosition(position() + (worldSpace ? offset : TransformDirection(offset)));
}

}  // namespace engine
