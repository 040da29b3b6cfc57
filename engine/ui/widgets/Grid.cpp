/*
 * Places child transforms on a regular grid: collects and optionally sorts them, sizes the block,
 * then turns each index into a column and row. Nothing is kept between calls, so later changes to
 * the children show only after another Reposition.
 */
#include "engine/ui/widgets/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void Grid::Reposition() {
    if (!gameObject()) return;
    std::vector<Transform*> cells;
    for (Transform* child : transform()->children()) {
        if (!hideInactive || child->gameObject()->activeSelf()) cells.push_back(child);
    }
    if (sorting == Sorting::Alphabetic) {
        std::stable_sort(cells.begin(), cells.end(), [](const Transform* a, const Transform* b) {
            return a->gameObject()->name() < b->gameObject()->name();
        });
    }
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    // Capped at the cell count so the pivot sees only filled cells: 3 cells with maxPerLine 10
    // span 2 steps, not 9. It is at least 1, since an empty list has already returned.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    // The block spans from the first cell's centre to the last column's and row's centres.
    const float spanX = static_cast<float>((horizontal ? perLine : lines) - 1) * cellWidth;
    const float spanY = static_cast<float>((horizontal ? lines : perLine) - 1) * cellHeight;
    const Vector2 offset = PivotOffset(pivot);
    const float originX = -offset.x * spanX;
    const float originY = (1.0f - offset.y) * spanY;
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine, line = i / perLine;
        const int column = horizontal ? along : line;
        const int row = horizontal ? line : along;
        // Starts from the current position so that z is kept.
        Vector3 p = cells[static_cast<size_t>(i)]->localPosition();
        p.x = originX + static_cast<float>(column) * cellWidth;
        p.y = originY - static_cast<float>(row) * cellHeight;
        cells[static_cast<size_t>(i)]->SetLocalPosition(p);
    }
}

}  // namespace engine
