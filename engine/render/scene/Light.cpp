/*
 * Answers whether the light is on and which way it shines, from its object's current state.
 */
#include "engine/render/scene/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool Light::IsActive() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Vector3 Light::Direction() const {
    return transform()->forward();
}

}  // namespace engine
