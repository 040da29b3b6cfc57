#pragma once
// What a story level takes from the platform pool, made ready at its run start: the column segments of
// every ring of the level, the pillars and trigger rings of the rings alive at once, the segments' fade
// materials, and room in the tower's lists and under its parents. Placing and passing rings during the
// run then creates no object and copies no material.
#include "game/tower/CylinderHeightType.h"

struct StageStory;
class PlatformManager;

void ReserveStoryRun(PlatformManager& tower, const StageStory& row);

// The column segment types of ring `index` of a level (false when that index places no ring).
bool StoryColumnTypes(const StageStory& row, int index, CylinderHeightTypeNew& a, CylinderHeightType& b);
