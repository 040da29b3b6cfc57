#pragma once
// Camera maths as pure functions: projection and view matrices and the conversions between world, viewport
// and screen points. Conventions: y up, x right, z forward, left-handed; a camera looks along its own +z.
// Viewport points run from (0, 0) at the lower left to (1, 1) at the upper right; screen points are pixels
// from the lower left of the screen; the z of a viewport or screen point is the depth in world units along
// the camera's forward axis.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A rectangle in pixels, from the lower left.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 480.0f;
    float height = 800.0f;
};

// Everything the conversions need to know about a camera.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    PixelRect pixelRect;

    float Aspect() const { return pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f; }
    glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
};

// Maps camera space (+z forward) to GL clip space, depth -1 at the near plane and +1 at the far plane.
glm::mat4 PerspectiveMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
glm::mat4 OrthographicMatrix(float halfHeight, float aspect, float nearClip, float farClip);
// World to camera space for a camera at `position` turned by `rotation`.
glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation);
glm::mat4 ProjectionMatrix(const CameraView& camera);

glm::vec3 WorldToViewportPoint(const CameraView& camera, const glm::vec3& world);
glm::vec3 WorldToScreenPoint(const CameraView& camera, const glm::vec3& world);
glm::vec3 ViewportToWorldPoint(const CameraView& camera, const glm::vec3& viewport);
glm::vec3 ScreenToWorldPoint(const CameraView& camera, const glm::vec3& screen);
glm::vec3 ScreenToViewportPoint(const CameraView& camera, const glm::vec3& screen);
glm::vec3 ViewportToScreenPoint(const CameraView& camera, const glm::vec3& viewport);
// A ray from the near plane through the point; for an orthographic camera it runs along the forward axis.
Ray ViewportPointToRay(const CameraView& camera, const glm::vec2& viewport);
Ray ScreenPointToRay(const CameraView& camera, const glm::vec2& screen);

}  // namespace engine
