/*
 * Holds the GLSL text and assembles fragment stages from it. A name picks a body, and
 * FragmentSource puts the common head in front of it, so a body declares only its own uniforms and
 * main. The two vertex stages are complete sources and are returned as they are. Attribute
 * locations and varying names tie the pieces together: a change to either has to be made on both
 * sides.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// Every fragment stage starts with the same inputs, scene uniforms and light helper.
const char* kFragmentHead = R"(#version 300 es
precision mediump float;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec4 u_lightColor;
uniform vec4 u_ambient;
uniform sampler2D _MainTex;
out vec4 fragColor;
vec3 Lighting(vec3 n) {
    float diffuse = max(dot(n, -u_lightDir), 0.0);
    return u_ambient.rgb + u_lightColor.rgb * diffuse;
}
)";

// _MainTex_ST scales uv by xy and then shifts it by zw: with (2, 2, 0.5, 0), uv (0.25, 0.5)
// becomes (1, 1). v_rawUv keeps the value from before that step.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec2 v_rawUv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_rawUv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// Location 1, the normal in kVertex, stays unused here, so uv and colour keep the same locations
// in both vertex stages.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Blends by the normal's height: n.y of 1 gives _TopColor, 0 an even mix and -1 _BottomColor.
// Light scales only the colour, not the alpha.
const char* kRingGradient = R"(
uniform vec4 _Color;
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
void main() {
    vec3 n = normalize(v_normal);
    vec4 base = mix(_BottomColor, _TopColor, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));
    base *= _Color * v_color * texture(_MainTex, v_uv);
    fragColor = vec4(base.rgb * Lighting(n), base.a);
}
)";

// The rim term is 0 where the surface faces the eye and 1 at the silhouette; with _RimPower 2 and
// a dot product of 0.5 it is 0.25. The floor of 0.01 keeps the exponent above zero, since pow(0,
// 0) is undefined in GLSL. The band brightens where the mirrored view ray points up, and _Color
// tints the sum, highlights included.
const char* kRimColumn = R"(
uniform vec4 _Color;
uniform vec4 _MainColor;
uniform vec4 _RimColor;
uniform vec4 _ReflectColor;
uniform float _RimPower;
void main() {
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), max(_RimPower, 0.01));
    vec3 mirrored = reflect(-toEye, n);
    float band = pow(clamp(mirrored.y, 0.0, 1.0), 4.0);
    vec4 base = _MainColor * v_color * texture(_MainTex, v_uv);
    vec3 color = base.rgb * Lighting(n) + _RimColor.rgb * _RimColor.a * rim + _ReflectColor.rgb * _ReflectColor.a * band;
    fragColor = vec4(color, base.a) * _Color;
}
)";

// Interpolation between vertices shortens normals, so the normal is normalised again before
// lighting. Lighting negates u_lightDir, which therefore points the way the light travels.
const char* kDiffuse = R"(
uniform vec4 _Color;
void main() {
    vec4 base = _Color * v_color * texture(_MainTex, v_uv);
    fragColor = vec4(base.rgb * Lighting(normalize(v_normal)), base.a);
}
)";

// The UI links this body with kUiVertex, which writes only v_uv and v_color. Reading another
// varying here would make that link fail.
const char* kUnlit = R"(
uniform vec4 _Color;
void main() {
    fragColor = _Color * v_color * texture(_MainTex, v_uv);
}
)";

// Additive and alpha-blended effects share it: only the blending differs.
const char* kAdditive = R"(
uniform vec4 _TintColor;
void main() {
    fragColor = 2.0 * _TintColor * v_color * texture(_MainTex, v_uv);
}
)";

// _Strength scales alpha alone: an alpha of 0.8 at strength 0.5 gives 0.4, with the colour
// unchanged.
const char* kReflectGlow = R"(
uniform vec4 _ReflectColor;
uniform float _Strength;
void main() {
    fragColor = vec4(_ReflectColor.rgb, _ReflectColor.a * _Strength) * v_color * texture(_MainTex, v_uv);
}
)";

// Uses the raw uv, so texture tiling and offset do not move the gradient; a v of 0.25 is one
// quarter _TopColor.
const char* kBackgroundGradient = R"(
uniform vec4 _MainColor;
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
void main() {
    fragColor = mix(_BottomColor, _TopColor, clamp(v_rawUv.y, 0.0, 1.0)) * _MainColor * v_color;
}
)";

// The atlas holds distances to the glyph edge, 0.5 on the edge; the outline widens the glyph by
// _OutlineWidth in those units and is laid under the fill.
const char* kText = R"(
uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
void main() {
    float d = texture(_MainTex, v_uv).r;
    float w = max(fwidth(d) * 0.75, 0.001);
    vec4 fill = v_color * _Color;
    float fillAlpha = smoothstep(0.5 - w, 0.5 + w, d) * fill.a;
    float edge = 0.5 - _OutlineWidth;
    float outlineAlpha = _OutlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) * _OutlineColor.a * _Color.a : 0.0;
    float alpha = fillAlpha + outlineAlpha * (1.0 - fillAlpha);
    vec3 rgb = alpha > 0.0 ? (fill.rgb * fillAlpha + _OutlineColor.rgb * outlineAlpha * (1.0 - fillAlpha)) / alpha : fill.rgb;
    fragColor = vec4(rgb, alpha);
}
)";

// Names must match exactly, including case. Two pairs of names share a body, so an edit to kUnlit
// or kAdditive changes both shaders of its pair.
const char* FragmentBody(std::string_view shaderName) {
    if (shaderName == "RingGradient") return kRingGradient;
    if (shaderName == "RimColumn") return kRimColumn;
    if (shaderName == "Diffuse") return kDiffuse;
    if (shaderName == "Unlit" || shaderName == "UnlitTransparent") return kUnlit;
    if (shaderName == "Additive" || shaderName == "AlphaBlended") return kAdditive;
    if (shaderName == "ReflectGlow") return kReflectGlow;
    if (shaderName == "BackgroundGradient") return kBackgroundGradient;
    if (shaderName == "Text") return kText;
    return nullptr;
}

}  // namespace

const char* VertexSource() {
    return kVertex;
}

const char* UiVertexSource() {
    return kUiVertex;
}

// The head has to come first because #version must open a GLSL source. An unknown name gives an
// empty string, never the head alone.
std::string FragmentSource(std::string_view shaderName) {
    const char* body = FragmentBody(shaderName);
    return body ? std::string(kFragmentHead) + body : std::string();
}

}  // namespace engine::gl
