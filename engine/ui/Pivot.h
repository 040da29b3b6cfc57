#pragma once
// Pivot: the point of a widget that sits on its object's position, and the corner or edge a grid or an
// anchor lines things up by.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot lies in a rectangle as parts of its size: (0, 0) bottom-left, (1, 1) top-right.
Vector2 PivotOffset(Pivot pivot);
const char* PivotName(Pivot pivot);
std::optional<Pivot> PivotFromName(std::string_view name);

}  // namespace engine
