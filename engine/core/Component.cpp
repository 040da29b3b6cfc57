/*
 * Looks up the transform and scene through the owning object, so scene() needs an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
Scene& Component::scene() const {
    return gameObject_->scene();
}

}  // namespace engine
