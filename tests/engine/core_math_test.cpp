// Rotation conventions the game relies on: which way a positive turn goes, the order Euler angles are
// applied in, and Euler angles surviving a trip through a quaternion.
#include <gtest/gtest.h>

#include "tests/engine/math_expect.h"

#include "engine/core/Math.h"

// Readable names for the table cases below.
namespace glm {
void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace engine {
namespace {

using math_test::ExpectNear;
using math_test::ExpectSameRotation;
using math_test::kTolerance;

struct TurnCase {
    const char* name;
    Vector3 euler;
    Vector3 from;
    Vector3 to;
};

class EulerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurn, MovesVectorWhereTheGameExpects) {
    const TurnCase& c = GetParam();
    ExpectNear(EulerToQuaternion(c.euler) * c.from, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Core, EulerTurn,
    ::testing::Values(
        // A positive yaw is clockwise seen from above: forward turns to the right.
        TurnCase{"Yaw90ForwardToRight", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        TurnCase{"Yaw90RightToBack", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        TurnCase{"YawMinus90ForwardToLeft", {0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
        TurnCase{"Yaw180ForwardToBack", {0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
        TurnCase{"Pitch90ForwardToDown", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        TurnCase{"Roll90RightToUp", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // Order: z first, then x, then y. Each case below lands elsewhere under any other order.
        TurnCase{"XThenY", {90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        TurnCase{"ZThenX", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        TurnCase{"ZThenY", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        TurnCase{"ZThenXThenY", {90, 90, 90}, {1, 0, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Euler, IsYawTimesPitchTimesRoll) {
    const Vector3 e(20, -35, 70);
    Quaternion composed = AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
    ExpectSameRotation(EulerToQuaternion(e), composed);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// Away from straight up and down, the angles come back as given (brought into [0, 360)).
TEST_P(EulerRoundTrip, AnglesComeBackAsGiven) {
    const Vector3 e = GetParam();
    Vector3 back = QuaternionToEuler(EulerToQuaternion(e));
    // Compared on the circle: 359.99997 is as good as 0.
    EXPECT_NEAR(DeltaAngle(back.x, e.x), 0.0f, 2e-3f) << "x " << back.x;
    EXPECT_NEAR(DeltaAngle(back.y, e.y), 0.0f, 2e-3f) << "y " << back.y;
    EXPECT_NEAR(DeltaAngle(back.z, e.z), 0.0f, 2e-3f) << "z " << back.z;
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, EulerRoundTrip,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(0, 90, 0), Vector3(0, 270, 0),
                                           Vector3(0, 359.5f, 0), Vector3(30, 0, 0), Vector3(-30, 0, 0),
                                           Vector3(0, 0, 45), Vector3(10, 20, 30), Vector3(-45, 135, -60),
                                           Vector3(89, 10, 20), Vector3(-89, 200, 300), Vector3(0, -720, 0)));

class EulerEquivalent : public ::testing::TestWithParam<Vector3> {};

// Pitch beyond ±90 and straight up or down have other names for the same rotation: the rotation survives.
TEST_P(EulerEquivalent, RotationSurvivesTheTrip) {
    const Quaternion q = EulerToQuaternion(GetParam());
    ExpectSameRotation(EulerToQuaternion(QuaternionToEuler(q)), q);
}

INSTANTIATE_TEST_SUITE_P(Core, EulerEquivalent,
                         ::testing::Values(Vector3(90, 0, 0), Vector3(-90, 0, 0), Vector3(90, 30, 40),
                                           Vector3(-90, 50, 10), Vector3(120, 10, 10), Vector3(200, 45, 0),
                                           Vector3(180, 0, 180)));

TEST(Euler, UnnormalisedQuaternionReadsTheSame) {
    const Vector3 e(15, 25, 35);
    ExpectNear(QuaternionToEuler(EulerToQuaternion(e) * 3.0f), e, 2e-3f);
}

struct AngleCase {
    float a;
    float b;
    float repeat;  // Repeat360(a)
    float delta;   // DeltaAngle(a, b)
};

class AngleHelpers : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleHelpers, WrapAndDifference) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Repeat360(c.a), c.repeat, 1e-4f);
    EXPECT_NEAR(DeltaAngle(c.a, c.b), c.delta, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Core, AngleHelpers,
                         ::testing::Values(AngleCase{0, 10, 0, 10}, AngleCase{350, 10, 350, 20},
                                           AngleCase{10, 350, 10, -20}, AngleCase{-90, 90, 270, 180},
                                           AngleCase{360, 0, 0, 0}, AngleCase{720.5f, 0, 0.5f, -0.5f},
                                           AngleCase{-0.25f, 0, 359.75f, 0.25f}, AngleCase{0, 180, 0, 180},
                                           AngleCase{0, -180, 0, 180}, AngleCase{0, 181, 0, -179}));

TEST(Colour, LerpBlendsEachChannel) {
    Color a{0, 0.5f, 1, 1};
    Color b{1, 0.5f, 0, 0};
    Color mid = Lerp(a, b, 0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.75f);
    EXPECT_FLOAT_EQ(mid.a, 0.75f);
    EXPECT_EQ(Lerp(a, b, 0), a);
    EXPECT_EQ(Lerp(a, b, 1), b);
}

}  // namespace
}  // namespace engine
