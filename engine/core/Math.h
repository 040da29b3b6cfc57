#pragma once
// Maths types and the phone engine's conventions: y up, x right, z forward (away from a default camera at
// negative z), angles in degrees. A positive turn about y is clockwise seen from above and takes +z to +x.
// Euler angles (x, y, z) are applied z first, then x, then y: q = qy * qx * qz.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Rotation from Euler angles in degrees, in the engine's order (z, then x, then y).
Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
// Euler angles in degrees, each in [0, 360), that EulerToQuaternion turns back into `q`.
Vector3 QuaternionToEuler(const Quaternion& q);
// Rotation of `degrees` about `axis` (need not be normalised).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Angle in [0, 360).
float Repeat360(float degrees);
// Signed difference b - a in (-180, 180].
float DeltaAngle(float a, float b);

}  // namespace engine
