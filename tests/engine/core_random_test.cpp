// Random: ranges (whole numbers exclude the top, fractions include both ends) and reproducible sequences.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/core/Random.h"

namespace engine {
namespace {

struct IntRange {
    int min;
    int max;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, CoversMinToBelowMax) {
    const auto [min, max] = GetParam();
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        int v = random.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        ++seen[v];
    }
    EXPECT_EQ(static_cast<int>(seen.size()), max - min) << "every value below max comes out";
}

INSTANTIATE_TEST_SUITE_P(Core, RandomIntRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 3}, IntRange{1, 7}, IntRange{-3, 0},
                                           IntRange{-5, 5}, IntRange{100, 101}));

TEST(Random, EmptyIntRangeGivesMin) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 4), 5);
}

TEST(Random, FullIntRangeStaysInside) {
    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, IntValuesAreEvenlySpread) {
    Random random(11);
    int counts[4] = {};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 4)];
    for (int c : counts) EXPECT_NEAR(c, draws / 4, draws / 40);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random random(5);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 2.99f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

// Each end of a fraction range is one of 2^24 + 1 equally likely values, so it takes a long run to see
// one. This seed produces both within its first million draws, which shows that both ends can come out.
TEST(Random, FloatRangeCanReturnEitherEnd) {
    Random random(154);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 1000000 && !(sawMin && sawMax); ++i) {
        float v = random.Value();
        sawMin |= v == 0.0f;
        sawMax |= v == 1.0f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SameSeedSameSequenceOtherSeedAnother) {
    Random a(42), b(42), c(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        differences += x != c.Range(0, 1000000);
        EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
        c.Range(0.0f, 1.0f);
    }
    EXPECT_GT(differences, 90);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random random(9);
    uint64_t first = random.NextU64();
    random.NextU64();
    random.Seed(9);
    EXPECT_EQ(random.NextU64(), first);
}

// Splits give effects their own numbers: the parent's sequence goes on as if there were none, every split
// differs from the one before, and the same seed splits the same way again.
TEST(Random, SplitsLeaveTheSequenceAloneDifferFromEachOtherAndRepeatWithTheSeed) {
    Random plain(5), split(5), again(5);
    Random first = split.Split();
    Random second = split.Split();
    EXPECT_NE(first.NextU64(), second.NextU64());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(plain.NextU64(), split.NextU64());
    Random repeated = again.Split();
    EXPECT_EQ(repeated.NextU64(), Random(5).Split().NextU64());
}

}  // namespace
}  // namespace engine
