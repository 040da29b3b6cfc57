/*
 * Checks the bot's two steps from arcs, given as start and width in degrees, to a turn: merging
 * arcs that touch or overlap, then picking the signed turn that brings a wide enough gap under the
 * ball.
 */
#include <gtest/gtest.h>

#include "game/bot/GapFinder.h"

namespace {

TEST(GapFinder, MergesArcsAcrossYawZero) {
    // 350..10 is cut at 0, and its 0..10 part joins 10..20 to make 0..20; 100..130 and 120..140
    // make 100..140.
    std::vector<Arc> merged = MergeArcs({{350, 20}, {10, 10}, {100, 30}, {120, 20}});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_FLOAT_EQ(merged[0].start, 0);
    EXPECT_FLOAT_EQ(merged[0].width, 20);
    EXPECT_FLOAT_EQ(merged[1].start, 100);
    EXPECT_FLOAT_EQ(merged[1].width, 40);
    EXPECT_FLOAT_EQ(merged[2].start, 350);
}

TEST(GapFinder, TurnsTheNearestWideEnoughGapUnderTheBall) {
    struct Case {
        std::vector<Arc> gaps;
        float ballYaw, minWidth;
        std::optional<float> turn;
    } cases[] = {
        {{{60, 60}}, 180, 30, 90.0f},             // gap centred at 90 turns +90 to reach 180
        {{{200, 40}}, 180, 30, -40.0f},           // centre 220: turn back
        {{{60, 60}, {250, 20}}, 180, 30, 90.0f},  // the nearer gap is too narrow
        {{{350, 40}}, 180, 30, 170.0f},           // centre 10: across the wrap
        {{{170, 20}}, 180, 30, std::nullopt},     // nothing wide enough
    };
    for (const Case& c : cases) {
        std::optional<float> turn = TurnToGap(c.gaps, c.ballYaw, c.minWidth);
        ASSERT_EQ(turn.has_value(), c.turn.has_value());
        if (turn) {
            EXPECT_NEAR(std::abs(*turn), std::abs(*c.turn), 1e-3f);
            // Near half a turn either direction reaches the gap, so only the size counts there.
            if (std::abs(*c.turn) < 179.0f) {
                EXPECT_NEAR(*turn, *c.turn, 1e-3f);
            }
        }
    }
}

}  // namespace
