#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion EulerToQuaternion(const Vector3& e) {
    Quaternion qx = AngleAxis(e.x, {1, 0, 0});
    Quaternion qy = AngleAxis(e.y, {0, 1, 0});
    Quaternion qz = AngleAxis(e.z, {0, 0, 1});
    return qy * qx * qz;
}

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float a, float b) {
    float d = Repeat360(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; with m(r, c) the element at row r, column c (glm stores columns first):
    // m(1,2) = -sin x, m(0,2) = sin y cos x, m(2,2) = cos y cos x, m(1,0) = cos x sin z, m(1,1) = cos x cos
    // z.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int r, int c) { return m[c][r]; };
    float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // looking straight up or down: fold the roll into the yaw
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z))};
}

}  // namespace engine
