#pragma once
// Colour helpers for rendering: named constants, hex parsing for label markup, and conversions between the
// engine's Color and glm vectors (shaders and blending work on vectors).
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// Reads "rrggbb" (alpha 1) or "rrggbbaa", hex digits in either case. Anything else gives none.
std::optional<Color> ParseHexColor(std::string_view hex);

inline glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline Color ToColor(const glm::vec4& v) {
    return {v.r, v.g, v.b, v.a};
}
// Component-wise product, how tints combine.
inline Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
