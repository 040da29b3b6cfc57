#pragma once
// GapFinder: where the open arcs of a ring are, seen from above in world yaw (degrees, clockwise, 0 = +z),
// and how far the tower must turn to bring one under the ball. The bot uses it to play like a careful
// player: keep a gap under the ball, never a hazard.
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

struct Arc {
    float start = 0.0f;  // world yaw where the arc begins, in [0, 360)
    float width = 0.0f;
    float Centre() const;
};

// The arcs of `ring` that no active segment with a live collider covers.
std::vector<Arc> OpenArcs(const engine::Transform& ring);
// The arcs of `ring` its live hazard segments cover, merged.
std::vector<Arc> HazardArcs(const engine::Transform& ring);
// True when turning the tower by `turn` degrees sweeps one of `hazards` under `ballYaw` (within `margin`).
bool TurnCrossesHazard(const std::vector<Arc>& hazards, float ballYaw, float turn, float margin);
// The smallest turn (degrees, positive = the tower's yaw grows) that centres an arc at least `minWidth`
// wide under `ballYaw`; none when the ring has no such arc.
std::optional<float> TurnToGap(const std::vector<Arc>& arcs, float ballYaw, float minWidth);
// As TurnToGap, but each gap may be reached either way round; the shorter turn that sweeps no hazard
// under the ball wins. None when every way crosses a hazard.
std::optional<float> SafeTurnToGap(const std::vector<Arc>& gaps, const std::vector<Arc>& hazards,
                                   float ballYaw, float minWidth, float margin);
// Union of (start, width) arcs, merged and sorted, on [0, 360).
std::vector<Arc> MergeArcs(std::vector<Arc> covered);
