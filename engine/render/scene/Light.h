#pragma once
// Light: the scene's directional light, shining along its object's +z. The renderer lights lit shaders with
// the first active one it finds; the ambient colour is the renderer's own setting.
#include "engine/core/Colors.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
    ENGINE_COMPONENT(Light)

    Color color = colors::white;
    float intensity = 1.0f;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsActive() const;
    Vector3 Direction() const;

private:
    bool enabled_ = true;
};

}  // namespace engine
