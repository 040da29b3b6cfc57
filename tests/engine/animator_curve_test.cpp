// Animation curves: Hermite segments through keys with tangents, wrap modes outside the keys, and the
// odd inputs (no keys, one key, equal times, steps, times that are not numbers).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace engine {
namespace {

// Checks AnimationCurve from the outside, mostly through a table: each CurveCase pairs a curve and
// a time with the value Evaluate should return, and one parameterised test runs them all. Small
// helpers build the curves that several rows share. Separate tests cover what one sample can't
// show: passing through the keys, the slope at the ends and middle of an ease, and how AddKey
// orders and replaces keys.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name << " at " << c.time;
}

class CurveValue : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValue, Evaluates) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    // The range is 2 s long, so a loop takes (time - 1) modulo 2: 10.25 gives 9.25, then 1.25.
    // Ping-pong has a period of 4 and runs back in its second half: 3.5 is 2.5 past the start and
    // reads 4 - 2.5 = 1.5.
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);  // value = time - 1 on [1, 3]
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

// Keys at 0 (value 0) and 1 (value 1) with the given tangents.
AnimationCurve Unit(float out0, float in1) {
    // A key lists time, value, in-tangent and out-tangent. The outer two tangents belong to no
    // segment, so they are left at 0.
    return AnimationCurve({{0, 0, 0, out0}, {1, 1, in1, 0}});
}

// Serves two purposes below: as a tangent it makes a segment hold its first value until the next
// key, and as a time it tests an input beyond any range.
const float kInf = std::numeric_limits<float>::infinity();

// Expected values are worked out by hand. EaseScaled, for example, is a quarter of the way from 2
// to 4, where the smoothstep gives 0.15625, so the value is 10 + 10 * 0.15625 = 11.5625. SteepIn
// subtracts because the arriving tangent's weight, s³ - s², is -0.125 at the middle. The last
// argument turns the row names into test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Core, CurveValue,
    ::testing::Values(
        CurveCase{"NoKeys", AnimationCurve(), 0.5f, 0.0f},
        CurveCase{"OneKey", AnimationCurve({{2, 7, 0, 0}}), -10.0f, 7.0f},
        CurveCase{"LinearStart", AnimationCurve::Linear(0, 2, 4, 10), 0.0f, 2.0f},
        CurveCase{"LinearQuarter", AnimationCurve::Linear(0, 2, 4, 10), 1.0f, 4.0f},
        CurveCase{"LinearEnd", AnimationCurve::Linear(0, 2, 4, 10), 4.0f, 10.0f},
        // Flat tangents make the smoothstep 3s² - 2s³.
        CurveCase{"EaseQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"EaseMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"EaseScaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
        // Tangents are slopes per second: a segment two seconds long with slope 1 at both ends is straight.
        CurveCase{"SlopeAcrossLongSegment", AnimationCurve({{0, 0, 1, 1}, {2, 2, 1, 1}}), 0.5f, 0.5f},
        // Steep departure, flat arrival: h10 term = (s³ - 2s² + s) * m0 with m0 = 3.
        CurveCase{"SteepOut", Unit(3, 0), 0.5f, 0.5f + 0.125f * 3},
        CurveCase{"SteepIn", Unit(0, 3), 0.5f, 0.5f - 0.125f * 3},
        CurveCase{"ThreeKeysMiddleSegment", AnimationCurve({{0, 0, 0, 0}, {1, 5, 0, 0}, {3, 1, 0, 0}}), 2.0f,
                  3.0f},
        CurveCase{"UnsortedKeysAreSorted", AnimationCurve({{1, 5, 0, 0}, {0, 0, 0, 0}}), 0.5f, 2.5f},
        CurveCase{"SteppedOut", Unit(kInf, 0), 0.9f, 0.0f}, CurveCase{"SteppedIn", Unit(0, kInf), 0.9f, 0.0f},
        CurveCase{"SteppedReachesNextKey", Unit(kInf, 0), 1.0f, 1.0f},
        CurveCase{"EqualTimesJump", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}}),
                  1.0f, 5.0f},
        // Wrap modes, on a curve from (1, 0) to (3, 2).
        CurveCase{"ClampBefore", Wrapped(WrapMode::Clamp, WrapMode::Clamp), -5.0f, 0.0f},
        CurveCase{"ClampAfter", Wrapped(WrapMode::Clamp, WrapMode::Clamp), 9.0f, 2.0f},
        CurveCase{"LoopAfter", Wrapped(WrapMode::Clamp, WrapMode::Loop), 3.5f, 0.5f},
        CurveCase{"LoopFarAfter", Wrapped(WrapMode::Clamp, WrapMode::Loop), 10.25f, 1.25f},
        CurveCase{"LoopBefore", Wrapped(WrapMode::Loop, WrapMode::Clamp), 0.5f, 1.5f},
        CurveCase{"LoopFarBefore", Wrapped(WrapMode::Loop, WrapMode::Clamp), -4.0f, 1.0f},
        CurveCase{"PingPongAfterTurnsBack", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 3.5f, 1.5f},
        CurveCase{"PingPongSecondLap", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 5.5f, 0.5f},
        CurveCase{"PingPongBefore", Wrapped(WrapMode::PingPong, WrapMode::Clamp), 0.5f, 0.5f},
        CurveCase{"PreModeDoesNotApplyAfter", Wrapped(WrapMode::Loop, WrapMode::Clamp), 3.5f, 2.0f},
        CurveCase{"NotANumberReadsTheStart", Wrapped(WrapMode::Loop, WrapMode::Loop),
                  std::numeric_limits<float>::quiet_NaN(), 0.0f},
        CurveCase{"InfinityReadsTheEnd", Wrapped(WrapMode::Loop, WrapMode::Loop), kInf, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Curve, PassesThroughEveryKey) {
    // The tangents differ in size and sign on the two sides of a key, since a Hermite segment must
    // hit its end values whatever its slopes are.
    AnimationCurve c({{0, 1, 0, 2}, {0.5f, -1, 4, -3}, {2, 6, 1, 0}, {2.5f, 6, 0, 0}});
    for (const Keyframe& k : c.keys()) EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-5f) << k.time;
}

TEST(Curve, FlatTangentsStartAndEndAtRest) {
    AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Slopes are measured as finite differences. Near 0 the smoothstep gives about 3h = 0.003,
    // inside the 0.01 tolerance; at the middle the exact slope 6s - 6s² is 1.5.
    const float h = 1e-3f;
    EXPECT_NEAR((c.Evaluate(h) - c.Evaluate(0)) / h, 0.0f, 1e-2f);
    EXPECT_NEAR((c.Evaluate(1) - c.Evaluate(1 - h)) / h, 0.0f, 1e-2f);
    EXPECT_NEAR((c.Evaluate(0.5f + h) - c.Evaluate(0.5f - h)) / (2 * h), 1.5f, 1e-2f);
}

TEST(Curve, AddKeyKeepsTimeOrderAndReplacesAtTheSameTime) {
    // The keys arrive out of order and time 1 arrives twice, so three keys must remain, with the
    // later value 15 in the middle.
    AnimationCurve c;
    c.AddKey({2, 20, 0, 0});
    c.AddKey({0, 0, 0, 0});
    c.AddKey({1, 10, 0, 0});
    c.AddKey({1, 15, 0, 0});
    // An assertion that ends the test, because the lines below index three keys.
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].value, 15);
    EXPECT_EQ(c.keys()[2].time, 2);
    EXPECT_FLOAT_EQ(c.Duration(), 2.0f);
    // A lone key at time 3 has duration 0: the duration is the span between keys, not the time of
    // the last one.
    EXPECT_FLOAT_EQ(AnimationCurve({{3, 1, 0, 0}}).Duration(), 0.0f);
}

}  // namespace
}  // namespace engine
