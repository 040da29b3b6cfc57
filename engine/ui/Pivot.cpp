/*
 * Keeps one table that ties each pivot to its name and its place in a unit rectangle; lookups
 * index it by enum value or search it by exact name.
 */
#include "engine/ui/Pivot.h"

#include <array>

namespace engine {
namespace {

struct PivotInfo {
    Pivot pivot;
    const char* name;
    Vector2 offset;
};

// Rows stay in the order of the enum, whose values index this table directly; a misplaced row
// would give a pivot another's name and offset.
constexpr std::array<PivotInfo, 9> kPivots{{
    {Pivot::TopLeft, "TopLeft", {0.0f, 1.0f}},
    {Pivot::Top, "Top", {0.5f, 1.0f}},
    {Pivot::TopRight, "TopRight", {1.0f, 1.0f}},
    {Pivot::Left, "Left", {0.0f, 0.5f}},
    {Pivot::Center, "Center", {0.5f, 0.5f}},
    {Pivot::Right, "Right", {1.0f, 0.5f}},
    {Pivot::BottomLeft, "BottomLeft", {0.0f, 0.0f}},
    {Pivot::Bottom, "Bottom", {0.5f, 0.0f}},
    {Pivot::BottomRight, "BottomRight", {1.0f, 0.0f}},
}};

}  // namespace

Vector2 PivotOffset(Pivot pivot) {
    return kPivots[static_cast<size_t>(pivot)].offset;
}

const char* PivotName(Pivot pivot) {
    return kPivots[static_cast<size_t>(pivot)].name;
}

std::optional<Pivot> PivotFromName(std::string_view name) {
    for (const auto& p : kPivots) {
        if (name == p.name) return p.pivot;
    }
    return std::nullopt;
}

}  // namespace engine
