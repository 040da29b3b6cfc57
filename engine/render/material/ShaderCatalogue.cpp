#include "engine/render/material/ShaderCatalogue.h"

namespace engine {

const std::vector<ShaderInfo>& Shaders() {
    using namespace render_queue;
    static const std::vector<ShaderInfo> shaders = {
        // Ring pieces: the faces that look up take the top colour, the faces that look down the bottom one,
        // blended by the normal, then lit by the scene's light.
        {"RingGradient",
         geometry,
         BlendMode::Opaque,
         true,
         true,
         {{"_Color", colors::white}, {"_TopColor", colors::white}, {"_BottomColor", {0.55f, 0.55f, 0.6f, 1}}},
         {},
         "_Color"},
        // The column: a base colour with a rim that glows where the surface turns away from the eye, and a
        // soft band of reflected colour; "_Color" tints the whole (its alpha fades a column segment out when
        // the material sits in a see-through queue).
        {"RimColumn",
         geometry,
         BlendMode::Opaque,
         true,
         true,
         {{"_Color", colors::white},
          {"_MainColor", colors::white},
          {"_RimColor", colors::white},
          {"_ReflectColor", colors::clear}},
         {{"_RimPower", 2.5f}},
         "_Color"},
        // Plain lit surface, the phone engine's fallback look.
        {"Diffuse", geometry, BlendMode::Opaque, true, true, {{"_Color", colors::white}}, {}, "_Color"},
        {"Unlit", geometry, BlendMode::Opaque, true, false, {{"_Color", colors::white}}, {}, "_Color"},
        {"UnlitTransparent",
         transparent,
         BlendMode::Alpha,
         false,
         false,
         {{"_Color", colors::white}},
         {},
         "_Color"},
        // Effects: light adds to what is behind it; "_TintColor" at 0.5 gives the texture's own colour.
        {"Additive",
         transparent,
         BlendMode::Additive,
         false,
         false,
         {{"_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}}},
         {},
         "_TintColor"},
        // A see-through glow in one colour: "_ReflectColor" at "_Strength" of its alpha, times the texture.
        {"ReflectGlow",
         transparent,
         BlendMode::Alpha,
         false,
         false,
         {{"_ReflectColor", colors::white}},
         {{"_Strength", 0.6f}},
         "_ReflectColor"},
        // Soft see-through effects (trails, smoke): colour laid over what is behind by alpha;
        // "_TintColor" at 0.5 gives the texture's own colour, as for "Additive".
        {"AlphaBlended",
         transparent,
         BlendMode::Alpha,
         false,
         false,
         {{"_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}}},
         {},
         "_TintColor"},
        // A background quad: a vertical blend from the bottom colour to the top colour, times the main
        // colour.
        {"BackgroundGradient",
         background,
         BlendMode::Opaque,
         false,
         false,
         {{"_MainColor", colors::white}, {"_TopColor", colors::white}, {"_BottomColor", colors::white}},
         {},
         "_MainColor"},
        // Labels: glyphs from a distance-field atlas, with an outline.
        {"Text",
         transparent,
         BlendMode::Alpha,
         false,
         false,
         {{"_Color", colors::white}, {"_OutlineColor", colors::black}},
         {{"_OutlineWidth", 0.0f}},
         "_Color"},
    };
    return shaders;
}

const ShaderInfo* FindShader(std::string_view name) {
    for (const auto& shader : Shaders()) {
        if (name == shader.name) return &shader;
    }
    return nullptr;
}

const ShaderInfo& FallbackShader() {
    return *FindShader("Unlit");
}

BlendMode EffectiveBlend(const ShaderInfo& shader, int queue) {
    if (shader.blend == BlendMode::Opaque && queue > render_queue::lastOpaque) return BlendMode::Alpha;
    return shader.blend;
}

bool DrawsNothing(const ShaderInfo& shader, int queue, Color tint) {
    if (!shader.tint) return false;
    switch (EffectiveBlend(shader, queue)) {
        case BlendMode::Opaque:
            return false;
        case BlendMode::Alpha:
            return tint.a <= 0.0f;
        case BlendMode::Additive:
            return tint.a <= 0.0f || (tint.r <= 0.0f && tint.g <= 0.0f && tint.b <= 0.0f);
    }
    return false;
}

}  // namespace engine
