#pragma once
// Color: an RGBA colour with components in 0..1, as materials, labels and tweens use it. It is a glm vector,
// so the usual arithmetic and glm::mix work on it.
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Color = glm::vec4;

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// Reads "rrggbb" or "rrggbbaa" (hex digits, either case). Anything else gives none.
std::optional<Color> ParseHexColor(std::string_view hex);

// Interpolates from a to b with t clamped to 0..1, like the colour lerp of the phone engine.
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace engine
