#pragma once
// StoryTower: the rings of a story level. A run starts with the first ring and five rings below it; every
// ring passed places one more, so six stay ahead of the ball. A ring's band (start, easy, middle, hard)
// comes from its place in the level's row, its piece is drawn from the band's folder (now and then from
// an easier band's), and the tower turns by a band's angle after each ring. The goal ring ends the level.
// Every ring but the first has four trigger rings above it, at a fifth of the ring spacing each, which
// count the ball's fall. A continue puts a safe ring above the ring of the death, with its own triggers.
//
// Owned by the tower (PlatformManager), which it is handed on every call; it places into the tower's
// entry list and moves the tower's build position.
#include <string>
#include <string_view>
#include <vector>

#include "game/tower/CylinderHeightType.h"

namespace engine {
class Transform;
}
struct StageStory;
class PlatformManager;

// What ring `index` of a level is, by its place in the row: the first ring (-1), a ring of one of the
// four bands, or the goal ring. A ring of a band draws its piece from that band and now and then from
// easier ones (StoryBandsOf).
enum class StoryRingKind { First, Start, Easy, Middle, Hard, Goal };
StoryRingKind StoryRingKindOf(const StageStory& row, int index);

// Every band piece that a run of `row` can draw, in the catalogue's order (start, easy, normal, hard),
// under the catalogue's current settings; the tower pools them at the run start.
std::vector<std::string> StoryRunPieces(const StageStory& row);

class StoryTower {
public:
    const StageStory* currStageStory = nullptr;  // the level's row, none before a story run
    int currBornIndex = 0;                       // rings placed so far in this run

    // Back to no level, before a run of either kind starts.
    void Reset();
    // A story run's start: the level's row, the pools made ready and the first six rings; the scene is
    // told why when the level has no row.
    void Start(PlatformManager& tower);
    // Places ring `index` of `row` (-1: the first ring, `row.count`: the goal ring) below the last one,
    // with its column segment, pillar and trigger rings; none past the goal or when the piece is missing.
    engine::Transform* BornStoryItemNew(PlatformManager& tower, const StageStory& row, int index);
    void BornTriggerPlatform(PlatformManager& tower, engine::Transform* ring);
    // After a pass: the next ring goes in once the passed entry was a ring's last trigger.
    void BornNextPlatform(PlatformManager& tower);
    // The share of the level's entries passed.
    float GetProcess() const;

    // A continue: `revive`, placed 15 above `died`, goes into the entry list with its triggers.
    void Revive(PlatformManager& tower, engine::Transform* died, engine::Transform* revive);
    void BornReviveTriggerPlatform(PlatformManager& tower, engine::Transform* ring, int index);

private:
    engine::Transform* PlaceRing(PlatformManager& tower, std::string_view path, float angle);
    void FinishRing(PlatformManager& tower, engine::Transform* ring, bool isFirst, bool isGoal,
                    CylinderHeightTypeNew a, CylinderHeightType b);
    void Turn(PlatformManager& tower, float minAngle, float maxAngle, int groupAMin, int groupAMaxExclusive);
};
