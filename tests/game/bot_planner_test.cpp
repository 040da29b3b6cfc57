// The bot's look ahead: sets of yaws, the ball's flight between rings, and the route through rings
// built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/bot/BallFlight.h"
#include "game/bot/RoutePlanner.h"
#include "game/bot/YawSet.h"
#include "game/core/SceneGeometry.h"
#include "game/tower/PartTween.h"

namespace {

TEST(YawSet, GrowsShrinksAndFindsTheNearestYawAcrossZero) {
    const YawSet arc = YawSet::Of({{350.0f, 20.0f}});  // 350..10
    EXPECT_TRUE(arc.Contains(355.0f));
    EXPECT_TRUE(arc.Contains(5.0f));
    EXPECT_FALSE(arc.Contains(12.0f));
    EXPECT_TRUE(arc.Grown(5.0f).Contains(14.5f));
    EXPECT_FALSE(arc.Grown(5.0f).Contains(16.0f));
    EXPECT_TRUE(arc.Shrunk(5.0f).Contains(0.0f));
    EXPECT_FALSE(arc.Shrunk(5.0f).Contains(7.0f));
    EXPECT_TRUE(arc.Shrunk(10.5f).Empty());
    EXPECT_TRUE(YawSet::Point(90.0f).Grown(180.0f).Full());

    struct Case {
        float from;
        std::optional<float> turn;
    } cases[] = {
        {0.0f, 0.0f},     // inside
        {30.0f, -20.0f},  // back to 10
        {300.0f, 50.0f},  // on to 350
        {180.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<float> turn = arc.NearestTurn(c.from);
        if (!c.turn) {
            // Equally far both ways: either answer reaches the arc.
            ASSERT_TRUE(turn.has_value());
            EXPECT_NEAR(std::abs(*turn), 170.0f, 0.6f);
            continue;
        }
        ASSERT_TRUE(turn.has_value()) << c.from;
        EXPECT_NEAR(*turn, *c.turn, 0.6f) << c.from;
    }
    EXPECT_FALSE(YawSet().NearestTurn(0.0f).has_value());
}

TEST(YawSet, TurnsToTheMiddleOfAStepSoTheLeastJitterKeepsTheYawInTheSet) {
    // The bot holds the tower with steps of a thousandth of a degree: a yaw it turned to must stay in
    // the set under them, wherever it came from.
    const YawSet arc = YawSet::Of({{180.0f, 10.0f}});
    for (float from : {170.0f, 179.9995f, 180.0f, 180.0005f, 185.0f, 195.0f, 190.25f}) {
        std::optional<float> turn = arc.NearestTurn(from);
        ASSERT_TRUE(turn.has_value()) << from;
        for (float jitter : {-0.01f, 0.0f, 0.01f}) EXPECT_TRUE(arc.Contains(from + *turn + jitter)) << from;
    }
}

TEST(YawSet, FindsTheMiddleOfTheRunThatHoldsAYaw) {
    const YawSet runs = YawSet::Of({{350.0f, 20.0f}, {100.0f, 10.0f}});  // 350..10 and 100..110
    struct Case {
        float yaw;
        std::optional<float> middle;
    } cases[] = {{355.0f, 0.0f}, {9.0f, 0.0f}, {100.2f, 105.0f}, {50.0f, std::nullopt}};
    for (const Case& c : cases) {
        std::optional<float> middle = runs.MiddleOfRun(c.yaw);
        ASSERT_EQ(middle.has_value(), c.middle.has_value()) << c.yaw;
        if (c.middle) {
            EXPECT_NEAR(std::abs(engine::DeltaAngle(*middle, *c.middle)), 0.0f, 0.3f) << c.yaw;
        }
    }
    EXPECT_EQ(YawSet::All().MiddleOfRun(42.0f), 42.0f);
}

TEST(YawSet, GrowsEachYawByItsOwnTurnEachWay) {
    // From 355..5 each yaw turns 10 degrees down and 30 up, except that 0 turns 51 down. A turn counts
    // from anywhere in a half-degree step, so it reaches a quarter of a degree short of its whole length.
    YawSet::Turns turns;
    turns.down.fill(10.0f);
    turns.up.fill(30.0f);
    turns.down[0] = 51.0f;
    const YawSet from = YawSet::Of({{355.0f, 10.0f}});
    const YawSet grown = from.GrownBy(turns);
    EXPECT_TRUE(grown.Contains(311.0f));
    EXPECT_FALSE(grown.Contains(304.0f));
    EXPECT_TRUE(grown.Contains(34.0f));
    EXPECT_FALSE(grown.Contains(34.5f));  // 4.5..5 turned 30 up reaches 34.5 only from its far edge
    // Only the yaws that turn far enough reach a target: 0 reaches 310, 2 reaches 32 but 355 does not.
    const YawSet low = from.Reaching(YawSet::Point(310.0f), turns);
    EXPECT_TRUE(low.Contains(0.0f));
    EXPECT_FALSE(low.Contains(355.0f));
    const YawSet high = from.Reaching(YawSet::Point(32.0f), turns);
    EXPECT_TRUE(high.Contains(4.0f));
    EXPECT_FALSE(high.Contains(355.0f));
    EXPECT_TRUE(from.Reaching(YawSet(), turns).Empty());
}

// The sets are kept in machine words; these compare them with the same rules worked out step by step,
// over random sets of runs (across 0 and word edges alike) and random turns.
TEST(YawSet, AgreesWithTheStepByStepRulesOverRandomSets) {
    constexpr int n = YawSet::kSteps;
    auto middle = [](int i) { return (static_cast<float>(i) + 0.5f) * YawSet::kStep; };
    auto members = [&](const YawSet& s) {
        std::vector<bool> m(n);
        for (int i = 0; i < n; ++i) m[static_cast<size_t>(i)] = s.Contains(middle(i));
        return m;
    };
    auto reach = [](float degrees) {  // as a turn counts from the near edge of its step
        return static_cast<int>(std::floor(std::max(0.0f, degrees - YawSet::kStep / 2.0f) / YawSet::kStep));
    };
    uint32_t seed = 12345;
    auto next = [&](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    for (int round = 0; round < 60; ++round) {
        std::vector<Arc> arcs;
        for (int k = next(5); k > 0; --k)
            arcs.push_back({static_cast<float>(next(3600)) / 10.0f,
                            static_cast<float>(next(round % 3 ? 900 : 3700)) / 10.0f});
        const YawSet set = YawSet::Of(arcs);
        const std::vector<bool> in = members(set);
        std::vector<bool> expected(n);
        for (int i = 0; i < n; ++i) {
            const float y = middle(i);
            for (const Arc& a : arcs) {
                const float from = engine::Repeat360(y - a.start);
                if (a.width >= 360.0f || from <= a.width) expected[static_cast<size_t>(i)] = true;
            }
        }
        ASSERT_EQ(in, expected) << "round " << round;
        EXPECT_EQ(set.Empty(), std::find(in.begin(), in.end(), true) == in.end());
        EXPECT_EQ(set.Full(), std::find(in.begin(), in.end(), false) == in.end());
        std::vector<bool> flipped = in;
        flipped.flip();
        EXPECT_EQ(members(~set), flipped);

        const float degrees = static_cast<float>(next(1200)) / 10.0f;
        const int steps = static_cast<int>(std::ceil(degrees / YawSet::kStep));
        std::vector<bool> grown(n);
        for (int i = 0; i < n; ++i) {
            for (int d = -steps; d <= steps && !in[static_cast<size_t>(i)]; ++d) {
                if (in[static_cast<size_t>(((i + d) % n + n) % n)]) grown[static_cast<size_t>(i)] = true;
            }
            if (in[static_cast<size_t>(i)]) grown[static_cast<size_t>(i)] = true;
        }
        EXPECT_EQ(members(set.Grown(degrees)), grown) << "round " << round << ", grown by " << degrees;

        YawSet::Turns turns;
        for (int i = 0; i < n; ++i) {
            turns.down[static_cast<size_t>(i)] = static_cast<float>(next(round % 4 ? 400 : 4000)) / 10.0f;
            turns.up[static_cast<size_t>(i)] = static_cast<float>(next(round % 4 ? 400 : 4000)) / 10.0f;
        }
        const YawSet target =
            YawSet::Of({{static_cast<float>(next(3600)) / 10.0f, static_cast<float>(next(300)) / 10.0f}});
        const std::vector<bool> aim = members(target);
        // GrownBy's spans are counted over the circle laid out twice and end inside it, so a span that
        // would pass 360 going up stops there (a member near 360 reaches past it only downwards); the
        // planner's choices rest on that rule as it is.
        std::vector<bool> spread(n), reaching(n);
        bool anyWhole = false;
        for (int i = 0; i < n; ++i) {
            if (!in[static_cast<size_t>(i)]) continue;
            const int down = reach(turns.down[static_cast<size_t>(i)]);
            const int up = reach(turns.up[static_cast<size_t>(i)]);
            if (down + up + 1 >= n) {
                anyWhole = true;
                reaching[static_cast<size_t>(i)] = std::find(aim.begin(), aim.end(), true) != aim.end();
                continue;
            }
            for (int d = -down; d <= up; ++d) {
                const auto j = static_cast<size_t>(((i + d) % n + n) % n);
                if (i + d < n) spread[j] = true;
                if (aim[j]) reaching[static_cast<size_t>(i)] = true;
            }
        }
        if (anyWhole) spread.assign(n, true);
        EXPECT_EQ(members(set.GrownBy(turns)), spread) << "round " << round;
        EXPECT_EQ(members(set.Reaching(target, turns)), reaching) << "round " << round;
    }
}

TEST(BallFlight, BouncesBackOntoTheRingAndFallsOnToTheNext) {
    BallFlight flight;
    flight.drag = 0.0f;
    BallFlight::State up{BallFlight::ContactHeight(0.0f), BallFlight::kBounceSpeed};
    // Without drag a bounce at 60 up under 150 down lasts 0.8 s.
    EXPECT_NEAR(flight.TimeToRing(up, 0.0f), 0.8f, 0.03f);
    EXPECT_LT(up.vy, 0.0f);
    BallFlight::State fall = up;
    const float onward = flight.TimeToRing(fall, -16.0f);
    EXPECT_GT(onward, 0.1f);
    EXPECT_LT(onward, 0.3f);
    // Drag slows the climb, so the bounce ends sooner.
    flight.drag = 1.5f;
    BallFlight::State dragged{BallFlight::ContactHeight(0.0f), BallFlight::kBounceSpeed};
    EXPECT_LT(flight.TimeToRing(dragged, 0.0f), 0.75f);
}

// A ring at height `y` (entry `index`) with keys and hazards laid as arcs; the rest is open.
RingShape Ring(float y, int index, std::vector<Arc> keys, std::vector<Arc> hazards) {
    RingShape ring;
    ring.y = y;
    ring.entryIndex = index;
    ring.keys = YawSet::Of(keys);
    ring.hazards = YawSet::Of(hazards);
    ring.covered = ring.keys | ring.hazards;
    return ring;
}

// The ball falling onto the first ring, about 12 frames above it, at yaw 180.
RoutePlanner::Situation Falling(std::vector<RingShape> rings, int streak = 0) {
    RoutePlanner::Situation s;
    s.ball = {rings.front().y + 12.0f, -40.0f};
    s.ballYaw = 180.0f;
    s.streak = streak;
    s.currentEntry = rings.front().entryIndex;
    s.rings = std::move(rings);
    return s;
}

TEST(RoutePlanner, ChoosesTheGapWhoseWayOnIsReachable) {
    RoutePlanner planner;
    // Two gaps 40 degrees either side of the ball; under the one at 140 the next ring is all hazard but a
    // gap at 140, under the one at 220 there is nothing but hazard.
    RingShape first = Ring(0.0f, 10, {{0.0f, 120.0f}, {160.0f, 40.0f}, {240.0f, 120.0f}}, {});
    RingShape second = Ring(-16.0f, 15, {}, {{160.0f, 330.0f}});  // open 130..160
    std::optional<RoutePlanner::Plan> plan = planner.Best(Falling({first, second}));
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->bounces, 0);
    EXPECT_NEAR(plan->turn, -35.0f, 6.0f);  // towards 140, not 220
}

TEST(RoutePlanner, KeepsToTheWayItIsOnWhileThatGoesAsDeep) {
    RoutePlanner planner;
    // Gaps at 130..170 and 195..235 round the ball at 180: the first is nearer. Under both the next ring
    // is open, or open under the first only, too far for a ball that took the second.
    RingShape first = Ring(0.0f, 10, {{235.0f, 255.0f}, {170.0f, 25.0f}}, {});
    RingShape open = Ring(-16.0f, 15, {}, {});
    RingShape underFirst = Ring(-16.0f, 15, {}, {{170.0f, 320.0f}});
    struct Case {
        const char* what;
        RingShape second;
        std::optional<float> aim;
        float low, high;  // the turn
    } cases[] = {
        {"no aim: the nearer gap", open, std::nullopt, -25.0f, -15.0f},
        {"aiming at the far gap", open, 215.0f, 24.0f, 36.0f},
        {"aiming at no way", open, 300.0f, -25.0f, -15.0f},
        {"the far gap goes less deep", underFirst, 215.0f, -25.0f, -15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoutePlanner::Situation s = Falling({first, c.second});
        s.aim = c.aim;
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->rings, 2);
        EXPECT_GE(plan->turn, c.low);
        EXPECT_LE(plan->turn, c.high);
        // The middle of the gap's drop yaws is the same gap's.
        EXPECT_EQ(plan->middleTurn > 0.0f, plan->turn > 0.0f);
        EXPECT_GE(std::abs(plan->middleTurn), std::abs(plan->turn));
    }
}

TEST(RoutePlanner, BouncesFirstWhenTheGapIsTooFarForOneFall) {
    RoutePlanner planner;
    // Keys all round but a gap opposite the ball: 180 degrees take more than the fall.
    RingShape ring = Ring(0.0f, 10, {{20.0f, 320.0f}}, {});
    std::optional<RoutePlanner::Plan> plan = planner.Best(Falling({ring}));
    ASSERT_TRUE(plan.has_value());
    EXPECT_GE(plan->bounces, 1);
    EXPECT_EQ(plan->rings, 1);
}

TEST(RoutePlanner, ATurnPastTheScreensSideCostsALift) {
    RoutePlanner planner;
    // Hazard all round but a key 34 to 50 degrees below the ball: in reach for a finger with room.
    RingShape ring = Ring(0.0f, 10, {{130.0f, 16.0f}}, {{146.0f, 344.0f}});
    RoutePlanner::Situation roomy = Falling({ring});
    std::optional<RoutePlanner::Plan> plan = planner.Best(roomy);
    ASSERT_TRUE(plan.has_value());
    EXPECT_LT(plan->turn, -30.0f);
    // The same turn with the finger at the screen's side: it lifts and swipes again, too late.
    RoutePlanner::Situation cramped = roomy;
    cramped.roomDown = 1.0f;
    EXPECT_FALSE(planner.Best(cramped).has_value());
}

TEST(RoutePlanner, AYawTheLiftsFlingJumpsOverIsOutOfReach) {
    RoutePlanner planner;
    // Hazards all round but a gap through which the ball drops only from the half-degree step 1 to 1.5
    // degrees below where it is. The finger has 1 degree of room left before the screen's side: the turn
    // needs a lift there, and the lift flings the tower on by what the swipe's last steps give.
    RingShape ring = Ring(0.0f, 10, {}, {{189.1f, 339.3f}});  // open 168.4..189.1
    struct Case {
        const char* what;
        RoutePlanner::StepHistory lastSteps;  // degrees, up positive; the swipe went down
        bool reached;
    } cases[] = {
        {"a new swipe: the lift flings on by a tenth of a degree", {0.0f, 0.0f, 0.0f, 0.0f}, true},
        {"two whole steps down first: the fling jumps past the key", {0.0f, 0.0f, -4.58f, -4.58f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoutePlanner::Situation s = Falling({ring});
        s.roomDown = 1.0f;
        s.roomUp = 47.0f;
        s.lastSteps = c.lastSteps;
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        // Without a way through, the plan only lands the ball safely on the ring.
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->rings, c.reached ? 1 : 0);
        if (c.reached) {
            EXPECT_NEAR(plan->turn, -1.25f, 0.01f);
        }
    }
}

TEST(RoutePlanner, ATurnAfterTheFirstRingCountsWhereTheFingerIs) {
    RoutePlanner planner;
    // The ball must drop through a narrow gap right under it, then turn down to a gap in the next ring
    // below: a turn that fits in the fall for a finger in the middle of the screen or at its right side,
    // but not for one at its left side, which must lift and swipe again first.
    RingShape first = Ring(0.0f, 10, {}, {{191.5f, 337.0f}});     // open 168.5..191.5
    RingShape second = Ring(-16.0f, 15, {}, {{167.0f, 330.0f}});  // open 137..167
    struct Case {
        float roomDown;
        int rings;
    } cases[] = {
        {24.0f, 2}, {45.0f, 2}, {3.0f, 1},  // no way two rings deep: only the first ring is seen through
    };
    for (const Case& c : cases) {
        RoutePlanner::Situation s = Falling({first, second});
        s.roomDown = c.roomDown;
        s.roomUp = 48.0f - c.roomDown;
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        ASSERT_TRUE(plan.has_value()) << c.roomDown;
        EXPECT_EQ(plan->rings, c.rings) << c.roomDown;
    }
}

TEST(RoutePlanner, AStreakOfThreeRingsSmashesThroughHazards) {
    RoutePlanner planner;
    RingShape hazard = Ring(0.0f, 10, {}, {{0.0f, 360.0f}});
    EXPECT_FALSE(planner.Best(Falling({hazard})).has_value());
    std::optional<RoutePlanner::Plan> plan = planner.Best(Falling({hazard}, planner.settings.smashStreak));
    ASSERT_TRUE(plan.has_value());
    EXPECT_LT(std::abs(plan->turn), 0.5f);  // the ball may stay where it is
}

TEST(RoutePlanner, FindsAHazardOnlyWhenAskedToAndOneIsInReach) {
    RoutePlanner planner;
    RingShape ring = Ring(0.0f, 10, {{0.0f, 190.0f}, {220.0f, 140.0f}}, {{190.0f, 30.0f}});
    std::optional<float> turn = planner.TowardsHazard(Falling({ring}));
    ASSERT_TRUE(turn.has_value());
    EXPECT_GT(*turn, 10.0f);
    EXPECT_LT(*turn, 40.0f);
    RingShape far = Ring(0.0f, 10, {{90.0f, 270.0f}}, {{0.0f, 90.0f}});
    EXPECT_FALSE(planner.TowardsHazard(Falling({far})).has_value());
}

TEST(RoutePlanner, TheFingerGoesBackToTheMiddleOnlyWhenThePlanKeepsItsRings) {
    RoutePlanner planner;
    // A gap 16 degrees up in the first ring, then one 22 degrees further up in the second: from the middle
    // of the screen the first turn leaves the finger near the right side, so the second takes a lift;
    // from the left side the finger is in the middle for it. A second gap right under the first keeps
    // two rings deep from anywhere.
    RingShape first = Ring(0.0f, 10, {}, {{207.0f, 338.0f}});   // open 185..207
    RingShape far = Ring(-16.0f, 15, {}, {{229.0f, 338.0f}});   // open 207..229
    RingShape near = Ring(-16.0f, 15, {}, {{207.0f, 338.0f}});  // open 185..207
    struct Case {
        RingShape second;
        float roomDown;  // where the finger rests, degrees from the left side
        bool mayCentre;
    } cases[] = {
        {far, 8.0f, false},
        {far, 40.0f, false},  // the first turn swipes on past the right side: the second starts at the left
        {near, 8.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roomDown);
        RoutePlanner::Situation s = Falling({first, c.second});
        s.roomDown = c.roomDown;
        s.roomUp = 48.0f - c.roomDown;
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(planner.MayCentreFinger(s, *plan), c.mayCentre);
    }
}

TEST(RoutePlanner, ADropStaysClearOfASwingingHazardWhileTheBallIsInTheRing) {
    RoutePlanner planner;
    // Open all round but for a hazard 20 degrees wide swinging 60 degrees out from 120 and back every
    // 1.5 s, at up to 120 degrees a second: it may come at the ball while the ball falls through the ring.
    PartTween tween;
    tween.duration = 1.5f;
    RingShape ring = Ring(0.0f, 10, {}, {});
    ring.swings.push_back({true, 20.0f, 120.0f, 60.0f, 120.0f, &tween});
    const float half = planner.settings.ballHalfAngle;
    int planned = 0;
    for (float start = 0.0f; start < 1.0f; start += 0.02f) {
        SCOPED_TRACE(start);
        tween.factor = start;
        const RoutePlanner::Situation s = Falling({ring});
        std::optional<RoutePlanner::Plan> plan = planner.Best(s);
        if (!plan || plan->rings != 1) continue;
        ++planned;
        // The frames from the meeting until the ball is below the ring, as the physics steps it.
        BallFlight::State ball = s.ball;
        s.flight.TimeToRing(ball, ring.y);
        int steps = 0;
        for (; ball.y > ring.y - BallFlight::kRingHalfThickness - SceneGeometry::kBallRadius; ++steps) {
            ball.vy += s.flight.gravity * s.flight.fixedStep;
            ball.vy *= 1.0f / (1.0f + s.flight.drag * s.flight.fixedStep);
            ball.y += ball.vy * s.flight.fixedStep;
        }
        const float aim = s.ballYaw + plan->turn;
        const float last = plan->framesToContact + std::ceil(steps * 1.2f);
        // A step sees the part where the frame before left it.
        for (float frame = plan->framesToContact - 1.0f; frame <= last; frame += 1.0f) {
            const float t = tween.factor + frame / 60.0f / tween.duration;
            const float centre = 120.0f + 60.0f * tween.curve.Evaluate(t - std::floor(t));
            EXPECT_GE(std::abs(engine::DeltaAngle(centre, aim)), 10.0f + half) << "frame " << frame;
        }
    }
    EXPECT_GT(planned, 25);  // most phases leave a way through
}

}  // namespace
