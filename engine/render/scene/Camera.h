#pragma once
// Camera: a view of the scene from its object's transform (looking along the object's +z). Cameras draw in
// order of depth, lowest first; each draws the layers in its culling mask into its rectangle of the screen.
// The conversions use the screen size of the last frame drawn (480 x 800 until one is drawn).
#include <string_view>

#include "engine/core/Colors.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/camera/CameraMath.h"

namespace engine {

class Scene;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;  // bit n set: layer n is drawn
    float depth = 0.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as parts of the screen

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsActive() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    void SetScreenSize(int width, int height);
    int pixelWidth() const;
    int pixelHeight() const;
    // Everything the camera maths needs, from the current transform and settings.
    CameraView View() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const {
        return engine::WorldToScreenPoint(View(), world);
    }
    Vector3 WorldToViewportPoint(const Vector3& world) const {
        return engine::WorldToViewportPoint(View(), world);
    }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const {
        return engine::ScreenToWorldPoint(View(), screen);
    }
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const {
        return engine::ViewportToWorldPoint(View(), viewport);
    }
    Ray ScreenPointToRay(const Vector2& screen) const { return engine::ScreenPointToRay(View(), screen); }

    // The first active camera tagged "MainCamera", or none.
    static Camera* Main(const Scene& scene);

private:
    bool enabled_ = true;
    int screenWidth_ = 480;
    int screenHeight_ = 800;
};

}  // namespace engine
