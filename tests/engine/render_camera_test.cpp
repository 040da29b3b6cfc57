// Camera maths: projections of known points, round trips, rays, and agreement with the matrices the
// GL backend draws with.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Math.h"
#include "engine/render/camera/CameraMath.h"

using namespace engine;

namespace {

// Angles are in degrees. The rect is 480 by 800 pixels from (0, 0), so its centre is (240, 400)
// and its aspect 0.6, and the expected values below rest on both. What is not set here, such as
// the clip planes, keeps the default of CameraView.
CameraView MakeCamera(glm::vec3 position, glm::vec3 euler, float fov = 60.0f) {
    CameraView c;
    c.position = position;
    c.rotation = EulerToQuaternion(euler);
    c.fieldOfView = fov;
    c.pixelRect = {0, 0, 480, 800};
    return c;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(RenderCamera, WorldToScreenPointOfKnownPoints) {
    const float t = std::tan(glm::radians(30.0f));  // half the view's height per unit of depth at 60 degrees
    const float aspect = 480.0f / 800.0f;
    struct Case {
        const char* what;
        glm::vec3 cameraPosition, cameraEuler, world, screen;
    };
    // Each expected x and y follows from the view's half extents at the point's depth. For "x is
    // to the right" the depth is 5 and the half width there is 5 * t * aspect; the point lies at
    // half of that, so x = 240 + 120 = 360.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {240, 400, 10}},
        {"top edge", {0, 0, -10}, {0, 0, 0}, {0, 10 * t, 0}, {240, 800, 10}},
        {"lower left corner", {0, 0, -10}, {0, 0, 0}, {-10 * t * aspect, -10 * t, 0}, {0, 0, 10}},
        {"x is to the right", {0, 0, -10}, {0, 0, 0}, {2.5f * t * aspect, 0, -5}, {360, 400, 5}},
        // Yaw +90: the camera looks along +x and its right is -z.
        {"turned to +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {240, 400, 10}},
        {"turned to +x, right is -z", {0, 0, 0}, {0, 90, 0}, {10, 0, -10 * t * aspect}, {480, 400, 10}},
        // Pitch +30 tilts the view down.
        {"tilted down",
         {0, 0, 0},
         {30, 0, 0},
         {0, -std::sin(glm::radians(30.0f)), std::cos(glm::radians(30.0f))},
         {240, 400, 1}},
        {"behind the camera has negative depth", {0, 0, -10}, {0, 0, 0}, {0, 0, -20}, {240, 400, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(WorldToScreenPoint(MakeCamera(c.cameraPosition, c.cameraEuler), c.world), c.screen, 1e-2f);
    }
}

TEST(RenderCamera, ViewportAndWorldRoundTrip) {
    const CameraView cameras[] = {
        MakeCamera({0, 22, -50}, {10, 0, 0}),
        MakeCamera({3, -4, 5}, {-20, 135, 15}, 40),
    };
    const glm::vec3 points[] = {{0, 0, 0}, {2, 3, 4}, {-4.5f, -16, 1.5f}, {0, 0.5f, -3}};
    for (const CameraView& camera : cameras) {
        for (const glm::vec3& p : points) {
            // The z of the converted point is its depth. The way back needs it, as x and y alone
            // fix only a line.
            glm::vec3 viewport = WorldToViewportPoint(camera, p);
            ExpectNear(ViewportToWorldPoint(camera, viewport), p, 1e-3f);
            glm::vec3 screen = WorldToScreenPoint(camera, p);
            ExpectNear(ScreenToWorldPoint(camera, screen), p, 1e-3f);
        }
    }
}

TEST(RenderCamera, PixelRectOffsetsScreenPoints) {
    CameraView camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    camera.pixelRect = {100, 50, 200, 400};
    // The middle of the rect: 100 + 200 / 2 = 200 and 50 + 400 / 2 = 250. Without the rect's
    // corner it would be (100, 200).
    ExpectNear(WorldToScreenPoint(camera, {0, 0, 0}), {200, 250, 10}, 1e-3f);
    ExpectNear(ScreenToViewportPoint(camera, {200, 250, 3}), {0.5f, 0.5f, 3}, 1e-6f);
}

TEST(RenderCamera, ScreenPointToRayPassesThroughThePoint) {
    CameraView camera = MakeCamera({0, 22, -50}, {12, -5, 0});
    const glm::vec3 targets[] = {{0, 0, 0}, {1.5f, 16, -3}, {-4, 30, 4.5f}};
    for (const glm::vec3& target : targets) {
        glm::vec3 screen = WorldToScreenPoint(camera, target);
        Ray ray = ScreenPointToRay(camera, glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The origin lies on the near plane.
        EXPECT_NEAR(glm::dot(ray.origin - camera.position, camera.Forward()), camera.nearClip, 1e-4f);
        glm::vec3 toTarget = target - ray.origin;
        // Splits the way to the target into a part along the ray and a rest across it, whose
        // length is the distance from the line. This needs a unit direction. The sign is checked
        // too, since a ray pointing backwards would lie on the same line.
        float along = glm::dot(toTarget, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_NEAR(glm::length(toTarget - along * ray.direction), 0.0f, 1e-3f);
    }
    Ray centre = ScreenPointToRay(camera, {240, 400});
    ExpectNear(centre.direction, camera.Forward(), 1e-5f);
}

TEST(RenderCamera, OrthographicCamera) {
    CameraView camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 400;  // 800 pixels high, one unit per pixel
    ExpectNear(WorldToScreenPoint(camera, {-240, -400, 0}), {0, 0, 10}, 1e-3f);
    // x = 240 + 100, y = 400 + 50 and depth = 30 + 10. The greater depth does not pull the point
    // towards the middle, as perspective would.
    ExpectNear(WorldToScreenPoint(camera, {100, 50, 30}), {340, 450, 40}, 1e-3f);
    // Here the pixel moves the ray's origin and leaves its direction alone: (340 - 240, 450 - 400)
    // gives (100, 50) on the near plane.
    Ray ray = ScreenPointToRay(camera, {340, 450});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    ExpectNear(ray.origin, {100, 50, -10 + camera.nearClip}, 1e-3f);
}

TEST(RenderCamera, MatricesAgreeWithTheConversions) {
    CameraView camera = MakeCamera({1, 20, -40}, {15, 20, 0}, 50);
    // Both distances are repeated as plain numbers in the near and far points below, so they have
    // to change together.
    camera.nearClip = 0.5f;
    camera.farClip = 200.0f;
    glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera.position, camera.rotation);
    const glm::vec3 points[] = {{0, 0, 0}, {3, 15, -2}, {-4, 25, 6}};
    for (const glm::vec3& p : points) {
        glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        // Dividing by w brings the point into -1..1; the * 0.5 + 0.5 below maps that to the
        // viewport's 0..1.
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        glm::vec3 viewport = WorldToViewportPoint(camera, p);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
    // Depth runs from -1 on the near plane to +1 on the far plane.
    glm::vec4 nearPoint = viewProjection * glm::vec4(camera.position + camera.Forward() * 0.5f, 1.0f);
    glm::vec4 farPoint = viewProjection * glm::vec4(camera.position + camera.Forward() * 200.0f, 1.0f);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}
