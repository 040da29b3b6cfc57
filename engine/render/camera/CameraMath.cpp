/*
 * Builds camera matrices and converts points between world, viewport and screen space. The point
 * conversions do not use the matrices: they work from half the view's height and width at the
 * point's depth, which keeps z a distance in world units. World and screen points are converted by
 * way of viewport points, and rays are built from the same functions.
 */
#include "engine/render/camera/CameraMath.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

glm::mat4 PerspectiveMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
    // The LH_NO variant is named outright so that GLM's configuration macros cannot change the
    // handedness or the depth range.
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearClip, farClip);
}

glm::mat4 OrthographicMatrix(float halfHeight, float aspect, float nearClip, float farClip) {
    float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // The conjugate equals the inverse only for a unit quaternion, hence the normalising first.
    glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
    // glm::translate multiplies on the right, so a point is first moved by -position and then
    // turned.
    return glm::translate(inverseRotation, -position);
}

glm::mat4 ProjectionMatrix(const CameraView& camera) {
    if (camera.orthographic) {
        return OrthographicMatrix(camera.orthographicSize, camera.Aspect(), camera.nearClip, camera.farClip);
    }
    return PerspectiveMatrix(camera.fieldOfView, camera.Aspect(), camera.nearClip, camera.farClip);
}

glm::vec3 WorldToViewportPoint(const CameraView& camera, const glm::vec3& world) {
    glm::vec3 local = glm::conjugate(glm::normalize(camera.rotation)) * (world - camera.position);
    // In perspective the half height grows with depth: at 60 degrees and z = 10 it is about 5.77,
    // so local.y = 5.77 lands on 1. Behind the camera it is negative and mirrors x and y, so
    // callers should check the sign of z.
    float halfHeight = camera.orthographic ? camera.orthographicSize
                                           : local.z * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    float halfWidth = halfHeight * camera.Aspect();
    // A point in the camera's own plane has no place on the screen; keep it finite.
    if (std::abs(halfHeight) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

glm::vec3 ViewportToScreenPoint(const CameraView& camera, const glm::vec3& viewport) {
    const PixelRect& r = camera.pixelRect;
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 ScreenToViewportPoint(const CameraView& camera, const glm::vec3& screen) {
    const PixelRect& r = camera.pixelRect;
    // The rectangle's width and height are divisors here and must not be 0.
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

glm::vec3 WorldToScreenPoint(const CameraView& camera, const glm::vec3& world) {
    return ViewportToScreenPoint(camera, WorldToViewportPoint(camera, world));
}

glm::vec3 ViewportToWorldPoint(const CameraView& camera, const glm::vec3& viewport) {
    float depth = viewport.z;
    float halfHeight = camera.orthographic ? camera.orthographicSize
                                           : depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    float halfWidth = halfHeight * camera.Aspect();
    // Undoes the mapping of WorldToViewportPoint: 0.5 becomes the centre, 0 and 1 become minus and
    // plus the half size.
    glm::vec3 local((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, depth);
    return camera.position + glm::normalize(camera.rotation) * local;
}

glm::vec3 ScreenToWorldPoint(const CameraView& camera, const glm::vec3& screen) {
    return ViewportToWorldPoint(camera, ScreenToViewportPoint(camera, screen));
}

Ray ViewportPointToRay(const CameraView& camera, const glm::vec2& viewport) {
    Ray ray;
    ray.origin = ViewportToWorldPoint(camera, glm::vec3(viewport, camera.nearClip));
    // Perspective rays fan out from the camera's position, so nearClip must not be 0, or the
    // difference has no direction to normalise.
    ray.direction =
        camera.orthographic ? glm::normalize(camera.Forward()) : glm::normalize(ray.origin - camera.position);
    return ray;
}

Ray ScreenPointToRay(const CameraView& camera, const glm::vec2& screen) {
    return ViewportPointToRay(camera, glm::vec2(ScreenToViewportPoint(camera, glm::vec3(screen, 0.0f))));
}

}  // namespace engine
