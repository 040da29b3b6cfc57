/*
 * Builds game objects and keeps their behaviours' running state in step with the active flags.
 * SetActive changes one flag, then RefreshActivation walks the subtree and calls Awake, OnEnable
 * or OnDisable where needed; AddComponent does the same for a single new behaviour. Neither runs
 * callbacks unless the scene's RunsCallbacks() is true.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* b = raw->AsBehaviour(); b && scene_->RunsCallbacks() && activeInHierarchy()) {
        // Set before the call, so a refresh triggered from inside Awake does not run Awake again.
        b->awoken_ = true;
        b->Awake();
        // Awake may have disabled the behaviour, deactivated the object or already started the
        // behaviour through a nested refresh, so the state is read afresh.
        if (b->IsAlive() && b->enabled_ && !b->running_ && activeInHierarchy()) {
            b->running_ = true;
            scene_->AddRunning(*b);
            b->OnEnable();
        }
    }
    return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (typeName == c->TypeName()) return c.get();
    }
    return nullptr;
}

// Brings every behaviour of the subtree in line with its object's state: Awake on first activation,
// OnEnable/OnDisable when its running state changes. Deactivation stops the behaviour's routines.
void GameObject::RefreshActivation() {
    if (!scene_->RunsCallbacks()) return;
    const bool active = activeInHierarchy();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->AsBehaviour();
        if (!b) continue;
        if (active && !b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // `active` was read before Awake, which may have switched the object off, hence the second
        // look.
        const bool shouldRun = active && b->enabled_ && activeInHierarchy();
        if (shouldRun && !b->running_) {
            b->running_ = true;
            scene_->AddRunning(*b);
            b->OnEnable();
        } else if (!shouldRun && b->running_) {
            b->running_ = false;
            scene_->RemoveRunning(*b);
            b->OnDisable();
        }
        if (!activeInHierarchy()) scene_->scheduler().StopAllRoutines(*b);
    }
    // Each child works out its own activity, so one whose own flag is off stays inactive under an
    // active parent.
    for (size_t i = 0; i < static_cast<size_t>(transform_->childCount()); ++i) {
        transform_->GetChild(static_cast<int>(i))->gameObject()->RefreshActivation();
    }
}

}  // namespace engine
