// A small canvas for the UI tests: a running scene with a UiRoot and a UiCamera on its root object, a
// tiny atlas, and helpers to add widgets and to touch the screen in canvas units.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace ui_test {

// Four sprites in a 64 x 64 image at 2 pixels per unit; "panel" has slice borders.
inline std::shared_ptr<const engine::Atlas> TestAtlas() {
    const char* json = R"({
        "image": "test.png", "width": 64, "height": 64, "pixelsPerUnit": 2,
        "sprites": [
            {"name": "white", "rect": [0, 0, 8, 8]},
            {"name": "btn_up", "rect": [8, 0, 16, 8]},
            {"name": "btn_down", "rect": [24, 0, 16, 8]},
            {"name": "btn_off", "rect": [40, 0, 16, 8]},
            {"name": "panel", "rect": [0, 16, 32, 32], "border": [8, 4, 8, 12]}
        ]})";
    std::string error;
    auto atlas = engine::Atlas::Parse(json, "test atlas", error);
    EXPECT_TRUE(atlas) << error;
    return std::make_shared<const engine::Atlas>(std::move(*atlas));
}

class Canvas {
public:
    explicit Canvas(int screenWidth = 480, int screenHeight = 800) {
        rootObject = scene.CreateGameObject("UI Root");
        root = rootObject->AddComponent<engine::UiRoot>();
        root->atlas = TestAtlas();
        root->SetScreenSize(screenWidth, screenHeight);
        camera = rootObject->AddComponent<engine::UiCamera>();
    }

    // A widget of type T on a new object at a canvas position, under `parent` (the root by default).
    template <class T = engine::Widget>
    T* Add(const std::string& name, engine::Vector2 at, engine::Vector2 size, int depth = 0,
           engine::GameObject* parent = nullptr) {
        engine::GameObject* o =
            scene.CreateGameObject(name, parent ? parent->transform() : rootObject->transform());
        o->transform()->SetLocalPosition({at, 0.0f});
        T* w = o->AddComponent<T>();
        w->SetSize(size);
        w->depth = depth;
        return w;
    }

    // Screen pixels of a canvas point.
    engine::Vector2 Screen(engine::Vector2 canvas) const { return root->fit().CanvasToScreen(canvas); }
    void Press(int id, engine::Vector2 canvas) { camera->Press(id, Screen(canvas)); }
    void Move(int id, engine::Vector2 canvas) { camera->Move(id, Screen(canvas)); }
    void Release(int id, engine::Vector2 canvas) { camera->Release(id, Screen(canvas)); }
    void TapAt(engine::Vector2 canvas, int id = 0) {
        Press(id, canvas);
        Release(id, canvas);
    }
    engine::GameObject* HitAt(engine::Vector2 canvas) const { return camera->Raycast(Screen(canvas)); }
    void Frame(float seconds = 1.0f / 60.0f) { scene.RunFrame(seconds); }

    engine::Scene scene;
    engine::GameObject* rootObject = nullptr;
    engine::UiRoot* root = nullptr;
    engine::UiCamera* camera = nullptr;
};

}  // namespace ui_test
