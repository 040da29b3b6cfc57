#pragma once
// Grid: lays out the children of its object in cells of cellWidth x cellHeight, in child order (or by
// name), filling a line of maxPerLine cells (0: one endless line) before starting the next. Horizontal
// lines run right and follow each other downwards; vertical lines run down and follow each other to the
// right. The pivot says which point of the block of cells sits on the grid's origin (TopLeft: the first
// cell's centre). Inactive children are skipped unless hideInactive is off. It lays out on Start and on
// Reposition().
#include "engine/core/Behaviour.h"
#include "engine/ui/Pivot.h"

namespace engine {

class Grid : public Behaviour {
    ENGINE_COMPONENT(Grid)

    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = true;

    void Reposition();
    void Start() override { Reposition(); }
};

}  // namespace engine
