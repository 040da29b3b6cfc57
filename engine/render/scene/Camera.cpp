/*
 * Tells whether a camera is on, what it sees and which camera is the scene's main one. View copies
 * the transform, lens settings and pixel rectangle into a CameraView, so the maths works on a
 * snapshot. Main searches the live objects on each call and keeps no cached result.
 */
#include "engine/render/scene/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

bool Camera::IsActive() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

// A zero or negative size is ignored whole, so the last good size stays.
void Camera::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

int Camera::pixelWidth() const {
    // Truncates: 0.33 of 480 is 158.4, giving 158, while the rectangle in View keeps the fraction.
    return static_cast<int>(rect.z * static_cast<float>(screenWidth_));
}
int Camera::pixelHeight() const {
    return static_cast<int>(rect.w * static_cast<float>(screenHeight_));
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    auto w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    view.pixelRect = {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
    return view;
}

namespace {

// The first active camera tagged "MainCamera" at or below `object`, depth first in child order, like a walk
// over GetComponentsInChildren but without gathering a list.
Camera* MainAtOrBelow(const GameObject& object) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
    // skipped.
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& component : object.components()) {
        auto* camera = ComponentCast<Camera>(component.get());
        if (camera && camera->IsActive() && object.CompareTag("MainCamera")) return camera;
    }
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (Camera* camera = MainAtOrBelow(*transform->GetChild(i)->gameObject())) return camera;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
    Camera* found = nullptr;
    scene.FindRoot([&found](const GameObject& root) {
        // Each root overwrites `found`, so the result relies on the walk ending at the first true.
        found = MainAtOrBelow(root);
        return found != nullptr;
    });
    return found;
}

}  // namespace engine
