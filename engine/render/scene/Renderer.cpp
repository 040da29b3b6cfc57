/*
 * Turns a scene into one frame of backend calls. Render first gathers the active hierarchy into
 * lists, then merges cameras and canvases by depth and draws each at once, so the order of calls
 * is the order of painting. Cameras share one draw list and canvases share one UI list, so each
 * must reach the backend before the next refills it. The gathered pointers are raw and rebuilt per
 * frame, so components must not be destroyed while Render runs.
 */
#include "engine/render/scene/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneScale.h"
#include "engine/render/camera/Frustum.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Light.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

// Cameras go in by depth, after those of equal depth already there, so the list stays in the scene's
// order within a depth without sorting (and without the sort's scratch buffer).
void InsertByDepth(std::vector<Camera*>& cameras, Camera* camera) {
    // upper_bound finds the first camera with a greater depth: with depths 0, 1, 1, 2 in the list,
    // a new camera of depth 1 goes in at index 3, just before the 2.
    auto at = std::upper_bound(cameras.begin(), cameras.end(), camera,
                               [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    cameras.insert(at, camera);
}

// Canvases the same way, by the camera depth they are drawn at.
void InsertByDepth(std::vector<UiRoot*>& canvases, UiRoot* canvas) {
    auto at =
        std::upper_bound(canvases.begin(), canvases.end(), canvas,
                         [](const UiRoot* a, const UiRoot* b) { return a->cameraDepth < b->cameraDepth; });
    canvases.insert(at, canvas);
}

// Drawable is a separate base from Component, so the layer is reached by a cast across the two. A
// drawable that is no component, or has no object, counts as layer 0.
int LayerOf(const Drawable* d) {
    const auto* component = dynamic_cast<const Component*>(d);
    return component && component->gameObject() ? component->gameObject()->layer() : 0;
}

}  // namespace

// One object's components and then its children's, depth first in child order, inactive subtrees left out.
void Renderer::GatherObject(const GameObject& object, SceneContents& out) {
    // Returning here also skips the children, so one inactive object hides its whole subtree.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        // The tests are separate, not an else chain, so a component that fits several kinds lands
        // in each matching list.
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            if (camera->IsActive()) InsertByDepth(out.cameras, camera);
        }
        if (auto* light = dynamic_cast<Light*>(c)) {
            if (light->IsActive()) out.lights.push_back(light);
        }
        if (auto* canvas = dynamic_cast<UiRoot*>(c)) InsertByDepth(out.canvases, canvas);
        if (auto* drawable = dynamic_cast<Drawable*>(c)) {
            // Visibility is asked once per frame; layer and frustum are tested later for each
            // camera.
            if (drawable->IsVisible()) out.drawables.push_back(drawable);
        }
    }
    const Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) GatherObject(*t->GetChild(i)->gameObject(), out);
}

void Renderer::Gather(const Scene& scene) {
    scene.RootObjects(roots_);
    // clear() drops last frame's pointers but keeps the storage, which lets later frames gather
    // without allocating.
    contents_.cameras.clear();
    contents_.lights.clear();
    contents_.drawables.clear();
    contents_.canvases.clear();
    for (const GameObject* root : roots_) GatherObject(*root, contents_);
}

void Renderer::Render(Scene& scene, int width, int height) {
    frame_ = {};
    Gather(scene);
    const SceneContents& contents = contents_;
    backend_.BeginFrame(width, height);
    SceneLighting lighting;
    lighting.ambient = ambientLight;
    // With no active light the intensity stays zero, leaving the ambient colour as the only light
    // set here. Otherwise the first light in hierarchy order wins and the rest are ignored.
    lighting.intensity = 0.0f;
    if (!contents.lights.empty()) {
        lighting.direction = contents.lights.front()->Direction();
        lighting.color = contents.lights.front()->color;
        lighting.intensity = contents.lights.front()->intensity;
    }
    // An empty list is still drawn so that the backend clears the frame; the canvases are then
    // drawn by the last loop.
    if (contents.cameras.empty()) {
        RenderView blank;
        blank.viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        list_.Clear();
        backend_.Draw(blank, list_);
    }
    // The canvases go in among the cameras by depth: each after the cameras at or below its own. A scaled
    // scene ends before the first canvas.
    int sceneWidth = width, sceneHeight = height;
    bool scaled = !contents.cameras.empty() && BeginScaledScene(width, height, sceneWidth, sceneHeight);
    frame_.sceneWidth = sceneWidth;
    frame_.sceneHeight = sceneHeight;
    size_t nextCanvas = 0;
    for (Camera* camera : contents.cameras) {
        // The comparison is strict, so a canvas at a camera's own depth waits until that camera
        // has drawn. With cameras at 0 and 10, canvases at 0 and 5 both come between them.
        while (nextCanvas < contents.canvases.size() &&
               contents.canvases[nextCanvas]->cameraDepth < camera->depth) {
            // The scaled target is closed once, and the sizes go back to the frame's so that later
            // cameras draw at full size.
            if (scaled) {
                backend_.EndScaledScene();
                scaled = false;
                sceneWidth = width;
                sceneHeight = height;
            }
            DrawCanvas(scene, *contents.canvases[nextCanvas++], width, height);
        }
        DrawCamera(*camera, lighting, width, height, sceneWidth, sceneHeight);
    }
    // Reached with the target still open when no canvas came between the cameras; it must close
    // before the remaining canvases draw.
    if (scaled) backend_.EndScaledScene();
    while (nextCanvas < contents.canvases.size())
        DrawCanvas(scene, *contents.canvases[nextCanvas++], width, height);
    uiPass_.EndFrame();
    backend_.EndFrame();
}

bool Renderer::BeginScaledScene(int width, int height, int& sceneWidth, int& sceneHeight) {
    const float wanted = sceneScale.value_or(DefaultSceneScale(backend_.DeviceName(), width, height));
    if (!(wanted < 1.0f)) return false;  // NaN too
    // Zero and negative scales are raised to the minimum here. At 0.5, a 1280 by 720 frame gives
    // 640 by 360, and the max with 1 below keeps a tiny frame from rounding to nothing.
    const float scale = std::max(wanted, kMinSceneScale);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // Rounding can bring a side back to full size: a width of 1 at 0.9 is still 1. The backend is
    // asked last, so no target is opened and then refused, and the out parameters change only on
    // success.
    if (w >= width || h >= height || !backend_.BeginScaledScene(w, h)) return false;
    sceneWidth = w;
    sceneHeight = h;
    return true;
}

void Renderer::DrawCamera(Camera& camera, const SceneLighting& lighting, int width, int height,
                          int targetWidth, int targetHeight) {
    // The camera keeps the frame's size (game code reads it); only where it draws shrinks with the target.
    camera.SetScreenSize(width, height);
    CameraView cameraView = camera.View();
    RenderView view = MakeRenderView(cameraView);
    // The viewport is in frame pixels and must shrink with the target: x 640 and width 640 of a
    // 1280 frame become 320 and 320 in a 640 target.
    if (targetWidth != width || targetHeight != height) {
        const float sx = static_cast<float>(targetWidth) / static_cast<float>(width);
        const float sy = static_cast<float>(targetHeight) / static_cast<float>(height);
        view.viewport = {view.viewport.x * sx, view.viewport.y * sy, view.viewport.width * sx,
                         view.viewport.height * sy};
    }
    // A flag that is neither SolidColor nor Nothing clears depth alone, so the colours drawn by
    // earlier cameras stay behind this one.
    view.clearColor = camera.clearFlags == CameraClearFlags::SolidColor;
    view.clearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    view.background = camera.backgroundColor;
    view.lighting = lighting;
    DrawContext context{cameraView, view.projection * view.view};
    list_.Clear();
    for (Drawable* d : contents_.drawables) {
        // Layers are tested before the frustum, so a drawable on an unseen layer does not count as
        // culled. The count is per camera: one object outside two views adds two.
        if (!camera.SeesLayer(LayerOf(d))) continue;
        if (OutsideFrustum(context.viewProjection, d->WorldBounds())) {
            ++frame_.culled;
            continue;
        }
        d->AddDraws(list_, context);
    }
    list_.Sort();
    frame_.drawn += static_cast<int>(list_.Size());
    ++frame_.cameras;
    // This must happen before the next camera gathers its draws, since a drawable may rebuild its
    // mesh for each camera, as TrailRenderer does with its ribbon.
    backend_.Draw(view, list_);
}

void Renderer::DrawCanvas(Scene& scene, UiRoot& canvas, int width, int height) {
    canvas.BuildDrawList(uiList_);
    // Takes the full frame size even when the cameras drew scaled, so UI layout does not depend on
    // the scene's scale.
    const UiFrame& ui = uiPass_.Build(uiList_, canvas.font.get(), scene.services().resources, width, height);
    frame_.uiDraws += static_cast<int>(ui.draws.size());
    ++frame_.canvases;
    backend_.DrawUi(ui);
}

}  // namespace engine
