#pragma once
// Expectations on vectors and rotations, for the engine's math and transform tests.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::math_test {

constexpr float kTolerance = 1e-4f;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Two rotations are the same when they move the axes alike (q and -q are one rotation).
inline void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    for (Vector3 axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)})
        ExpectNear(a * axis, b * axis);
}

}  // namespace engine::math_test
