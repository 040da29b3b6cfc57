// The bot's player models: a person keeps still a reaction time after a surprise, drags with an error
// drawn once for each decision and made up bit by bit, now and then waits before a new move, and does it
// all the same way again from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/bot/PlayerSkill.h"
#include "game/bot/SkilledAim.h"

namespace {

PlayerSkill Exact(int reactionFrames) {
    PlayerSkill skill = PlayerSkill::Of(PlayerSkill::Level::Casual);
    skill.reactionFrames = reactionFrames;
    skill.dragErrorDegrees = 0.0f;
    skill.dragErrorShare = 0.0f;
    skill.hesitationChance = 0.0f;
    return skill;
}

// What the hand goes for, frame by frame, when the plan wants `wanted` (none: keep still), the ball at 0.
std::vector<std::optional<float>> Followed(SkilledAim& hand,
                                           const std::vector<std::optional<float>>& wanted) {
    std::vector<std::optional<float>> out;
    for (const std::optional<float>& w : wanted) out.push_back(hand.Follow(w, 0.0f));
    return out;
}

TEST(PlayerSkill, NamesTheThreeModelsAndTheExpertIsTheBotsOwnPlay) {
    for (const char* name : {"novice", "casual", "expert"}) {
        std::optional<PlayerSkill::Level> level = PlayerSkill::Parse(name);
        ASSERT_TRUE(level.has_value()) << name;
        EXPECT_STREQ(PlayerSkill::Of(*level).name, name);
    }
    EXPECT_FALSE(PlayerSkill::Parse("pro").has_value());
    const PlayerSkill& expert = PlayerSkill::Of(PlayerSkill::Level::Expert);
    EXPECT_EQ(expert.reactionFrames, 0);
    EXPECT_EQ(expert.lookAheadRings, 3);
    EXPECT_EQ(expert.dragErrorDegrees, 0.0f);
    EXPECT_EQ(expert.stepPixels, 99.0f);
    // Each model sees less far, reacts later and drags less surely than the one above it.
    const PlayerSkill& novice = PlayerSkill::Of(PlayerSkill::Level::Novice);
    const PlayerSkill& casual = PlayerSkill::Of(PlayerSkill::Level::Casual);
    EXPECT_LT(novice.lookAheadRings, casual.lookAheadRings);
    EXPECT_GT(novice.reactionFrames, casual.reactionFrames);
    EXPECT_GT(novice.dragErrorDegrees, casual.dragErrorDegrees);
    EXPECT_LT(novice.stepPixels, casual.stepPixels);
}

TEST(SkilledAim, KeepsStillForItsReactionTimeAfterASurprise) {
    SkilledAim hand(Exact(3), 1);
    EXPECT_EQ(hand.Follow(100.0f, 0.0f), 100.0f);  // nothing to react to yet
    hand.Met();
    std::vector<int> waits;
    for (int i = 0; i < 3; ++i) {
        waits.push_back(hand.WaitFrames());
        EXPECT_EQ(hand.Follow(150.0f, 0.0f), std::nullopt) << i;
    }
    EXPECT_EQ(waits, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(hand.WaitFrames(), 0);
    EXPECT_EQ(hand.Follow(150.0f, 0.0f), 150.0f);
    EXPECT_EQ(hand.Follow(std::nullopt, 0.0f), std::nullopt);  // no plan: keep still
    EXPECT_EQ(hand.Decided(), std::nullopt);
}

TEST(SkilledAim, DrawsOneErrorADecisionAndTheSameAgainFromTheSameSeed) {
    PlayerSkill skill = Exact(0);
    skill.dragErrorDegrees = 4.0f;
    skill.dragErrorShare = 0.1f;
    SkilledAim hand(skill, 7), again(skill, 7), other(skill, 8);
    // Small moves of the wanted yaw are one decision: the error stays.
    const float first = engine::DeltaAngle(100.0f, *hand.Follow(100.0f, 0.0f));
    EXPECT_NEAR(engine::DeltaAngle(102.0f, *hand.Follow(102.0f, 0.0f)), first, 1e-3f);
    EXPECT_NEAR(engine::DeltaAngle(101.0f, *hand.Follow(101.0f, 0.0f)), first, 1e-3f);
    EXPECT_EQ(hand.Decided(), 101.0f);
    // Decisions far apart, each a drag of 40 degrees from the ball: errors of 4 + 4 degrees' spread.
    hand.Reset();
    again.Follow(100.0f, 0.0f);  // level with `hand`, which drew one error before
    again.Reset();
    double squares = 0.0;
    bool differs = false;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const float yaw = i % 2 == 0 ? 40.0f : 320.0f;
        const float error = engine::DeltaAngle(yaw, *hand.Follow(yaw, 0.0f));
        EXPECT_EQ(error, engine::DeltaAngle(yaw, *again.Follow(yaw, 0.0f))) << i;
        differs = differs || std::abs(engine::DeltaAngle(yaw, *other.Follow(yaw, 0.0f)) - error) > 1e-3f;
        squares += static_cast<double>(error) * error;
    }
    EXPECT_NEAR(std::sqrt(squares / n), 8.0, 0.6);
    EXPECT_TRUE(differs);
}

TEST(SkilledAim, MakesUpHalfTheMissEachReactionTimeOnceAtRest) {
    PlayerSkill skill = Exact(2);
    skill.dragErrorDegrees = 6.0f;
    SkilledAim hand(skill, 11);
    float goal = *hand.Follow(100.0f, 0.0f);
    const float miss = engine::DeltaAngle(100.0f, goal);
    ASSERT_GT(std::abs(miss), 2.0f) << "pick a seed with a clear miss";
    // The ball gets there and rests: two frames to see it, then half the miss is made up.
    std::vector<float> misses;
    for (int i = 0; i < 6; ++i) {
        goal = *hand.Follow(100.0f, goal);
        misses.push_back(engine::DeltaAngle(100.0f, goal));
    }
    const float half = miss / 2.0f, quarter = miss / 4.0f;
    const std::vector<float> expected = {miss, miss, half, half, half, quarter};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(misses[i], expected[i], 1e-3f) << i;
}

TEST(SkilledAim, AHesitationKeepsStillBeforeANewDecisionOnly) {
    PlayerSkill skill = Exact(0);
    skill.hesitationChance = 1.0f;
    skill.hesitationFramesMin = skill.hesitationFramesMax = 2;
    SkilledAim hand(skill, 3);
    const std::vector<std::optional<float>> wanted = {100.0f, 100.0f, 100.0f, 102.0f,
                                                      200.0f, 200.0f, 200.0f, 200.0f};
    const std::vector<std::optional<float>> expected = {std::nullopt, std::nullopt, 100.0f, 102.0f,
                                                        std::nullopt, std::nullopt, 200.0f, 200.0f};
    EXPECT_EQ(Followed(hand, wanted), expected);
}

}  // namespace
