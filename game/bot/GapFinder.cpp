/*
 * Turns the live segments of a ring into sorted arcs of world yaw and picks from them the turn
 * that brings a gap under the ball. Collider arcs go through MergeArcs, and OpenArcs takes what is
 * left between them; the turn functions then work on such lists alone. Nothing is kept between
 * calls, so the arcs hold only for the yaw the ring had when they were read.
 */
#include "game/bot/GapFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/RingSectorCollider.h"

float Arc::Centre() const {
    return engine::Repeat360(start + width / 2.0f);
}

namespace {

// With x as the first argument of atan2, +z gives 0 and +x gives 90.
float WorldYaw(const engine::Transform& t) {
    engine::Vector3 f = t.forward();
    return engine::Repeat360(glm::degrees(std::atan2(f.x, f.z)));
}

}  // namespace

std::vector<Arc> MergeArcs(std::vector<Arc> covered) {
    std::vector<std::pair<float, float>> pieces;  // [start, end) on [0, 360)
    for (const Arc& a : covered) {
        if (a.width >= 360.0f) return {{0.0f, 360.0f}};
        float s = engine::Repeat360(a.start);
        float e = s + a.width;
        // An arc over the 0 mark is cut in two: start 350, width 20 becomes 350 to 360 and 0 to
        // 10. The two are not joined again, so a caller has to close the circle itself.
        if (e > 360.0f) {
            pieces.emplace_back(s, 360.0f);
            pieces.emplace_back(0.0f, e - 360.0f);
        } else {
            pieces.emplace_back(s, e);
        }
    }
    std::sort(pieces.begin(), pieces.end());
    std::vector<Arc> merged;
    for (auto [s, e] : pieces) {
        // The small slack joins neighbours that rounding has pulled apart. The larger end is kept
        // because a piece may lie inside the one before: 10 to 50, then 20 to 30, still ends at
        // 50.
        if (!merged.empty() && s <= merged.back().start + merged.back().width + 1e-3f) {
            float end = std::max(merged.back().start + merged.back().width, e);
            merged.back().width = end - merged.back().start;
        } else {
            merged.push_back({s, e - s});
        }
    }
    return merged;
}

namespace {

// The arcs of the ring's live segments; only hazards when `hazardsOnly`.
std::vector<Arc> SegmentArcs(const engine::Transform& ring, bool hazardsOnly) {
    std::vector<Arc> covered;
    for (engine::Transform* part : ring.children()) {
        if (!part->gameObject()->activeInHierarchy()) continue;
        if (hazardsOnly && !part->gameObject()->CompareTag("Fail")) continue;
        auto* sector = part->gameObject()->GetComponent<engine::RingSectorCollider>();
        if (!sector || !sector->enabled()) continue;
        // The collider is centred on the part's forward direction. The start may come out negative
        // here; MergeArcs brings it into range.
        covered.push_back({WorldYaw(*part) - sector->angle / 2.0f, sector->angle});
    }
    return MergeArcs(covered);
}

bool InArc(const Arc& a, float yaw, float margin) {
    // Measuring from the widened start makes the 0 mark harmless: start 350, width 20, margin 5
    // and yaw 3 give 18, within 30.
    float from = engine::Repeat360(yaw - (a.start - margin));
    return from <= a.width + 2.0f * margin;
}

}  // namespace

std::vector<Arc> HazardArcs(const engine::Transform& ring) {
    return SegmentArcs(ring, true);
}

bool TurnCrossesHazard(const std::vector<Arc>& hazards, float ballYaw, float turn, float margin) {
    // In the ring's own frame the ball moves from ballYaw to ballYaw - turn; test points along the way.
    const int steps = std::max(1, static_cast<int>(std::abs(turn) / 2.0f));
    // Both ends are tested, so a ball already over a hazard rules out every turn, even one of 0.
    for (int i = 0; i <= steps; ++i) {
        float yaw = ballYaw - turn * static_cast<float>(i) / static_cast<float>(steps);
        for (const Arc& h : hazards) {
            if (InArc(h, yaw, margin)) return true;
        }
    }
    return false;
}

std::optional<float> SafeTurnToGap(const std::vector<Arc>& gaps, const std::vector<Arc>& hazards,
                                   float ballYaw, float minWidth, float margin) {
    std::optional<float> best;
    for (const Arc& a : gaps) {
        if (a.width < minWidth) continue;
        float shortWay = engine::DeltaAngle(a.Centre(), ballYaw);
        // The same gap from the other side: 30 becomes -330.
        float longWay = shortWay > 0.0f ? shortWay - 360.0f : shortWay + 360.0f;
        for (float turn : {shortWay, longWay}) {
            if (TurnCrossesHazard(hazards, ballYaw, turn, margin)) continue;
            if (!best || std::abs(turn) < std::abs(*best)) best = turn;
        }
    }
    return best;
}

std::vector<Arc> OpenArcs(const engine::Transform& ring) {
    std::vector<Arc> merged = SegmentArcs(ring, false);
    // Without this return, front() and back() below would be called on an empty list.
    if (merged.empty()) return {{0.0f, 360.0f}};
    std::vector<Arc> open;
    for (size_t i = 0; i + 1 < merged.size(); ++i) {
        float end = merged[i].start + merged[i].width;
        if (merged[i + 1].start - end > 1e-3f) open.push_back({end, merged[i + 1].start - end});
    }
    float lastEnd = merged.back().start + merged.back().width;
    // The gap across the 0 mark: a last end of 330 and a first start of 20 give 50. It is 0 when
    // arcs touch both 0 and 360, as the halves of a cut arc do.
    float wrap = (360.0f - lastEnd) + merged.front().start;
    if (wrap > 1e-3f) open.push_back({engine::Repeat360(lastEnd), wrap});
    return open;
}

// Hazards are not looked at here. On a tie the earlier arc stays.
std::optional<float> TurnToGap(const std::vector<Arc>& arcs, float ballYaw, float minWidth) {
    std::optional<float> best;
    for (const Arc& a : arcs) {
        if (a.width < minWidth) continue;
        float turn = engine::DeltaAngle(a.Centre(), ballYaw);
        if (!best || std::abs(turn) < std::abs(*best)) best = turn;
    }
    return best;
}
