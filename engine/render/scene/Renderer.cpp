#include "engine/render/scene/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/camera/Frustum.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Light.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;
};

SceneContents Gather(const Scene& scene) {
    SceneContents out;
    for (GameObject* root : scene.RootObjects()) {
        for (Camera* c : root->GetComponentsInChildren<Camera>()) {
            if (c->IsActive()) out.cameras.push_back(c);
        }
        for (Light* l : root->GetComponentsInChildren<Light>()) {
            if (l->IsActive()) out.lights.push_back(l);
        }
        for (Drawable* d : root->GetComponentsInChildren<Drawable>()) {
            if (d->IsVisible()) out.drawables.push_back(d);
        }
    }
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int LayerOf(const Drawable* d) {
    const auto* component = dynamic_cast<const Component*>(d);
    return component && component->gameObject() ? component->gameObject()->layer() : 0;
}

}  // namespace

void Renderer::Render(Scene& scene, int width, int height) {
    frame_ = {};
    SceneContents contents = Gather(scene);
    backend_.BeginFrame(width, height);
    SceneLighting lighting;
    lighting.ambient = ambientLight;
    lighting.intensity = 0.0f;
    if (!contents.lights.empty()) {
        lighting.direction = contents.lights.front()->Direction();
        lighting.color = contents.lights.front()->color;
        lighting.intensity = contents.lights.front()->intensity;
    }
    if (contents.cameras.empty()) {
        RenderView blank;
        blank.viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        list_.Clear();
        backend_.Draw(blank, list_);
    }
    for (Camera* camera : contents.cameras) {
        camera->SetScreenSize(width, height);
        CameraView cameraView = camera->View();
        RenderView view = MakeRenderView(cameraView);
        view.clearColor = camera->clearFlags == CameraClearFlags::SolidColor;
        view.clearDepth = camera->clearFlags != CameraClearFlags::Nothing;
        view.background = camera->backgroundColor;
        view.lighting = lighting;
        DrawContext context{cameraView, view.projection * view.view};
        list_.Clear();
        for (Drawable* d : contents.drawables) {
            if (!camera->SeesLayer(LayerOf(d))) continue;
            if (OutsideFrustum(context.viewProjection, d->WorldBounds())) {
                ++frame_.culled;
                continue;
            }
            d->AddDraws(list_, context);
        }
        list_.Sort();
        frame_.drawn += static_cast<int>(list_.Size());
        ++frame_.cameras;
        backend_.Draw(view, list_);
    }
    DrawCanvases(scene, width, height);
    backend_.EndFrame();
}

void Renderer::DrawCanvases(Scene& scene, int width, int height) {
    for (GameObject* root : scene.RootObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (UiRoot* canvas : root->GetComponentsInChildren<UiRoot>()) {
            canvas->BuildDrawList(uiList_);
            const UiFrame& ui =
                uiPass_.Build(uiList_, canvas->font.get(), scene.services().resources, width, height);
            frame_.uiDraws += static_cast<int>(ui.draws.size());
            ++frame_.canvases;
            backend_.DrawUi(ui);
        }
    }
    uiPass_.EndFrame();
}

}  // namespace engine
