#pragma once
// PlatformChangeColor: a part of a ring piece whose reflection colour steps through three colours, one
// step per bounce on the ring.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class PlatformChangeColor final : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformChangeColor)

    std::array<engine::Color, 3> colors = {{
        {0.0f, 160.0f / 255.0f, 1.0f, 1.0f},
        {20.0f / 255.0f, 0.0f, 1.0f, 1.0f},
        {0.0f, 1.0f, 100.0f / 255.0f, 1.0f},
    }};

    // "_ReflectColor" of the part's own material instance becomes colors[index].
    void ChangeColor(int index);
    // Back to the first colour, and the part hides.
    void ResetColor();

private:
    void SetReflectColor(const engine::Color& color);
};
