#pragma once
// ShaderCatalogue: the shaders the engine knows, by name, with what every backend must agree on: the default
// render queue, how the shader blends, whether back faces are culled and the defaults of its properties.
// A material naming a shader that is not here draws with the fallback, "Unlit"; backends log that once.
#include <string_view>
#include <vector>

#include "engine/core/Colors.h"

namespace engine {

// The phone engine's render queue numbers: up to 2500 is drawn opaque, front to back in any order; above
// 2500 is see-through and drawn after, back to front.
namespace render_queue {
inline constexpr int background = 1000;
inline constexpr int geometry = 2000;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
inline constexpr int lastOpaque = 2500;
}  // namespace render_queue

enum class BlendMode { Opaque, Alpha, Additive };

struct ColorProperty {
    const char* name;
    Color defaultValue;
};

struct FloatProperty {
    const char* name;
    float defaultValue;
};

struct ShaderInfo {
    const char* name;
    int queue;
    BlendMode blend;
    bool cullBack;
    bool lit;  // reads the scene's light
    std::vector<ColorProperty> colors;
    std::vector<FloatProperty> floats;
    // The colour property every pixel the shader writes is multiplied by (its alpha, for additive shaders
    // its colour too), or none.
    const char* tint = nullptr;
};

const std::vector<ShaderInfo>& Shaders();
// The shader of that name, or null.
const ShaderInfo* FindShader(std::string_view name);
// "Unlit", what a material with an unknown shader draws with.
const ShaderInfo& FallbackShader();

// How a material of this shader in this queue blends: an opaque shader moved into a see-through queue blends
// by alpha.
BlendMode EffectiveBlend(const ShaderInfo& shader, int queue);
// True when a draw with this tint colour would leave the target as it was: a see-through shader whose tint
// is fully transparent (or black, for additive shaders). Opaque draws always count: they write depth.
bool DrawsNothing(const ShaderInfo& shader, int queue, Color tint);

}  // namespace engine
