// The bot's timing against the scene's clock: frames of 1/60 s, physics steps of 0.02 s that each run in the
// first frame reaching them, and a drag that reaches the physics three frames after the bot makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "game/bot/BallFlight.h"
#include "game/bot/RoutePlanner.h"
#include "game/core/SceneGeometry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDragReachesPhysics = 3;  // frames from the bot's drag to the first step that sees it
constexpr float kStepDegrees = 4.5f;

// All hazard but a gap `width` wide centred `offset` degrees below the ball's yaw of 180, at height `y`.
RingShape GapRing(float offset, float width, float y = 0.0f, int entryIndex = 10) {
    RingShape ring;
    ring.y = y;
    ring.entryIndex = entryIndex;
    ring.hazards = ~YawSet::Of({{180.0f - offset - width / 2.0f, width}});
    ring.covered = ring.hazards;
    return ring;
}

struct Fall {
    bool planned = false;    // the planner had a plan through every ring on the first frame
    bool kept = true;        // ...and one through every ring left on every frame it looked
    bool through = false;    // the ball fell through every ring's gap
    bool onTime = true;      // every plan's meeting frame was the frame the physics met the ring
    float firstTurn = 0.0f;  // the first plan's turn
};

// Plays the ball's fall through `rings` as the scene would, the bot dragging as its plans say (and holding
// while the ball is in a ring), starting `sinceStep` seconds after a physics step. The ball's drag falls by
// `dragPerEntry` for every entry it has passed, as it does over a level.
Fall PlayFall(const std::vector<RingShape>& rings, float sinceStep, float dragPerEntry = 0.0f) {
    RoutePlanner planner;
    BallFlight flight;
    const float startDrag = flight.drag;
    BallFlight::State ball{BallFlight::ContactHeight(rings.front().y) + 10.0f, -40.0f};
    double stepTime = -sinceStep;  // time of the physics' last step; frame n is at n / 60
    std::vector<float> drags;      // the bot's drag in each frame, degrees of ball yaw
    std::vector<float> planned;    // the planned meeting frames with the next ring, counted from frame 0
    size_t next = 0;               // the ring the ball meets next
    Fall fall;
    for (int frame = 0; frame < 300; ++frame) {
        // The physics steps that fall in this frame, seeing the drags that have reached the tower.
        while (frame > 0 && stepTime + 0.02 <= frame * static_cast<double>(kFrame) + 1e-6) {
            stepTime += 0.02;
            flight.drag =
                startDrag - dragPerEntry * static_cast<float>(rings[next].entryIndex - rings[0].entryIndex);
            ball.vy += flight.gravity * flight.fixedStep;
            ball.vy *= 1.0f / (1.0f + flight.drag * flight.fixedStep);
            ball.y += ball.vy * flight.fixedStep;
            const RingShape& ring = rings[next];
            if (ball.vy > 0.0f || ball.y > BallFlight::ContactHeight(ring.y)) continue;
            float seen = 180.0f;
            for (int f = 0; f + kDragReachesPhysics <= frame && f < static_cast<int>(drags.size()); ++f)
                seen += drags[static_cast<size_t>(f)];
            for (float p : planned) fall.onTime = fall.onTime && p == static_cast<float>(frame);
            planned.clear();
            if (!ring.DropYaws(0.0f, planner.settings.ballHalfAngle, 0.0f).Contains(seen)) return fall;
            if (++next == rings.size()) {
                fall.through = true;
                return fall;
            }
        }
        // The bot's look at the end of the frame: its own drags count at once. In a ring it holds still.
        const float bottom =
            rings[next > 0 ? next - 1 : 0].y - BallFlight::kRingHalfThickness - SceneGeometry::kBallRadius;
        if (next > 0 && ball.y >= bottom) {
            drags.push_back(0.0f);
            continue;
        }
        RoutePlanner::Situation s;
        s.flight.drag =
            startDrag - dragPerEntry * static_cast<float>(rings[next].entryIndex - rings[0].entryIndex);
        s.dragPerEntry = dragPerEntry;
        s.ball = ball;
        s.sinceStep = static_cast<float>(frame * static_cast<double>(kFrame) - stepTime);
        s.ballYaw = 180.0f;
        for (float d : drags) s.ballYaw += d;
        s.currentEntry = rings[next].entryIndex;
        s.rings.assign(rings.begin() + static_cast<long>(next), rings.end());
        const int deep = static_cast<int>(s.rings.size());
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        if (frame == 0) {
            fall.planned = plan && plan->rings == deep;
            if (!fall.planned) return fall;
            fall.firstTurn = plan->turn;
        }
        fall.kept = fall.kept && plan && plan->rings == deep;
        if (plan) planned.push_back(static_cast<float>(frame) + plan->framesToContact);
        const float turn = plan && std::abs(plan->turn) >= YawSet::kStep / 2.0f ? plan->turn : 0.0f;
        drags.push_back(std::clamp(turn, -kStepDegrees, kStepDegrees));
    }
    return fall;
}

// Plays the falls through `ringsFor(offset)` for offsets 0 to `most` degrees at every phase a frame can
// have against the steps (0 to 5 three-hundredths of a second after one): every fall the planner counts on
// keeps its plan, meets on time and goes through, and some of them lie at the edge of reach, `edge`
// degrees off or more.
void ExpectPlannedFallsGoThrough(const std::function<std::vector<RingShape>(float)>& ringsFor, float most,
                                 float by, float edge, float dragPerEntry = 0.0f) {
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        float farthest = 0.0f;
        for (float offset = 0.0f; offset <= most; offset += by) {
            SCOPED_TRACE(offset);
            const Fall fall = PlayFall(ringsFor(offset), static_cast<float>(phase) / 300.0f, dragPerEntry);
            if (!fall.planned) continue;
            farthest = std::max(farthest, offset);
            EXPECT_TRUE(fall.kept);
            EXPECT_TRUE(fall.onTime);
            EXPECT_TRUE(fall.through);
        }
        EXPECT_GT(farthest, edge);
    }
}

TEST(BotTiming, AGapThePlannerCountsOnIsReachedAtWhicheverPhaseOfTheSteps) {
    ExpectPlannedFallsGoThrough([](float offset) { return std::vector<RingShape>{GapRing(offset, 24.0f)}; },
                                60.0f, 0.5f, 4.0f * kStepDegrees);
}

TEST(BotTiming, AWayTwoRingsDeepHoldsWhenTheBallGetsToTheSecond) {
    // A gap right under the ball, then one below at the edge of what the fall between them allows: a
    // later leg must count on no more turn than the bot finds once the ball is out of the first ring.
    ExpectPlannedFallsGoThrough(
        [](float offset) {
            return std::vector<RingShape>{GapRing(0.0f, 24.0f), GapRing(offset, 24.0f, -16.0f, 15)};
        },
        40.0f, 0.1f, 3.0f * kStepDegrees);
}

TEST(BotTiming, AWayThreeRingsDeepHoldsWhileTheDragFallsRingByRing) {
    // Over a level the ball's drag falls with every entry it passes, so it meets each lower ring sooner
    // than it would at the drag it has now; here steeply, 0.5 a ring, for the difference to show.
    ExpectPlannedFallsGoThrough(
        [](float offset) {
            return std::vector<RingShape>{GapRing(0.0f, 24.0f), GapRing(0.0f, 24.0f, -16.0f, 15),
                                          GapRing(offset, 24.0f, -32.0f, 20)};
        },
        40.0f, 0.25f, 2.0f * kStepDegrees, 0.1f);
}

}  // namespace
