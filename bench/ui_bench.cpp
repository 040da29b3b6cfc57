// UI benchmarks on a skin gallery as the game fills it: 47 cells of a background, an icon, two labels
// and a progress ring in a clipped scroll view, over a HUD with its turning surface. Measured: building
// the frame's draw list, finding the widget under a finger, a frame of the gallery's tweens, and laying
// out the grid. Counters report widgets, quads and heap allocations per operation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/core/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetOrder.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Sprite.h"

namespace {

using namespace engine;

constexpr int kCells = 47;

// Makes a child object at the given local position (z is 0), puts a T on it and returns the
// component. T must have SetSize and a depth field, as the gallery's Sprite, Label, Panel and
// Widget do.
template <class T>
T* AddWidget(Scene& scene, Transform* parent, const std::string& name, Vector2 at, Vector2 size, int depth) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->transform()->SetLocalPosition({at, 0.0f});
    T* w = o->AddComponent<T>();
    w->SetSize(size);
    w->depth = depth;
    return w;
}

// The sprite's name serves as the object's name too, so the 47 backgrounds all share one object
// name.
Sprite* AddSprite(Scene& scene, Transform* parent, const std::string& sprite, Vector2 at, Vector2 size,
                  int depth, SpriteType type = SpriteType::Simple) {
    Sprite* s = AddWidget<Sprite>(scene, parent, sprite, at, size, depth);
    s->spriteName = sprite;
    s->type = type;
    return s;
}

// An index with the sprites the gallery draws; where they lie in the image does not change the work.
std::shared_ptr<const Atlas> GalleryAtlas() {
    // The JSON is left open after the second sprite. Each loop entry therefore brings its own
    // leading comma, and the array and object are closed only after the loop.
    std::string json =
        R"({"image": "atlas.png", "width": 2048, "height": 1024, "pixelsPerUnit": 2, "sprites": [
        {"name": "xuanQiu_bg_01", "rect": [0, 0, 144, 144], "border": [44, 44, 44, 44]},
        {"name": "ring_countdown", "rect": [200, 0, 128, 128]})";
    for (int i = 1; i <= kCells; ++i) {
        char entry[96];
        // Icons start 40 pixels apart though each is 128 wide, so their rects overlap. This keeps
        // all of them on one row of the image: the last starts at 46 * 40 = 1840 and ends at 1968,
        // within the width of 2048.
        std::snprintf(entry, sizeof entry, R"(, {"name": "ball_icon_%02d", "rect": [%d, 200, 128, 128]})", i,
                      (i - 1) * 40);
        json += entry;
    }
    json += "]}";
    std::string error;
    auto atlas = Atlas::Parse(json, "bench atlas", error);
    return atlas ? std::make_shared<const Atlas>(std::move(*atlas)) : nullptr;
}

// The scene every benchmark here measures, built anew in each benchmark function before its timed
// loop. The raw pointers refer to components on objects created in the scene member and are for
// use only while it lives.
struct Gallery {
    Scene scene;
    UiRoot* root = nullptr;
    UiCamera* camera = nullptr;
    Grid* grid = nullptr;

    Gallery() {
        GameObject* top = scene.CreateGameObject("UI Root");
        root = top->AddComponent<UiRoot>();
        root->atlas = GalleryAtlas();
        root->SetScreenSize(1080, 1920);
        camera = top->AddComponent<UiCamera>();
        auto* surface = AddWidget<Widget>(scene, top->transform(), "surface", {0, 0}, {450, 800}, -10);
        surface->colliderEnabled = true;
        auto* window = AddWidget<Panel>(scene, top->transform(), "window", {0, -40}, {440, 600}, 5);
        window->clipping = true;
        window->gameObject()->AddComponent<ScrollView>();
        GameObject* holder = scene.CreateGameObject("grid", window->transform());
        grid = holder->AddComponent<Grid>();
        // Three cells of 145 take 435 of the window's 440 units. The 47 cells make fifteen full
        // lines and one of two, 16 * 180 = 2880 units against a window 600 high.
        grid->maxPerLine = 3;
        grid->cellWidth = 145;
        grid->cellHeight = 180;
        for (int i = 0; i < kCells; ++i) AddCell(holder->transform(), i);
        grid->Reposition();
        // Running one frame here keeps the scene's first-frame work out of the timed loops.
        scene.RunFrame(1.0f / 60.0f);
    }

    void AddCell(Transform* parent, int i) {
        char icon[32];
        // Counts from 1 to match the names in GalleryAtlas: cell 0 shows ball_icon_01 and cell 46
        // shows ball_icon_47.
        std::snprintf(icon, sizeof icon, "ball_icon_%02d", i + 1);
        Sprite* bg = AddSprite(scene, parent, "xuanQiu_bg_01", {0, 0}, {140, 170}, 1, SpriteType::Sliced);
        bg->colliderEnabled = true;
        // The background is the cell's root: the icon, labels and ring are its children, so moving
        // it moves the whole cell.
        Transform* cell = bg->transform();
        AddSprite(scene, cell, icon, {0, 20}, {70, 70}, 2);
        auto* type = AddWidget<Label>(scene, cell, "type", {0, -30}, {1, 1}, 3);
        type->text = "Level";
        auto* condition = AddWidget<Label>(scene, cell, "condition", {0, -55}, {1, 1}, 3);
        // The number makes this text different in every cell, while the label above reads the same
        // in all of them.
        condition->text = "[fff3c3]Pass[-] level " + std::to_string(i);
        Sprite* ring = AddSprite(scene, cell, "ring_countdown", {50, 60}, {30, 30}, 4, SpriteType::Filled);
        ring->fillDirection = FillDirection::Radial360;
        // Every ring gets its own fill, from 0.30 in the first cell to 0.76 in the last.
        ring->fillAmount = 0.3f + 0.01f * static_cast<float>(i);
        auto* slide = cell->gameObject()->AddComponent<TweenPosition>();
        slide->from = {0, 0, 0};
        slide->to = {0, 10, 0};
        // PingPong turns back at each end instead of stopping, so the tweens still have work
        // however many frames a benchmark runs.
        slide->style = Tweener::Style::PingPong;
    }
};

void BM_UiBuildDrawList(benchmark::State& state) {
    Gallery g;
    UiDrawList list;
    g.root->BuildDrawList(list);  // reach the list's steady capacity first
    // Read after the warm-up build, so the list's first growth is not counted in allocs/op.
    const long long before = AllocationCount();
    for (auto _ : state) {
        g.root->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["quads"] = list.QuadCount();
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["allocs/op"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    // Without the counting operator new the allocation figure would mean nothing, so the run is
    // reported as an error.
    if (!AllocationsAreCounted()) state.SkipWithError("operator new is not the counting one");
}
BENCHMARK(BM_UiBuildDrawList);

void BM_UiRaycast(benchmark::State& state) {
    Gallery g;
    int i = 0;
    for (auto _ : state) {
        // Moves the finger on each pass so that lookups do not repeat one spot: at i = 30, x is
        // 100 + 1110 % 880 = 330 and y is 200 + 1590 % 1500 = 290.
        const Vector2 at{static_cast<float>(100 + (i * 37) % 880), static_cast<float>(200 + (i * 53) % 1500)};
        benchmark::DoNotOptimize(g.camera->Raycast(at));
        ++i;
    }
    state.counters["widgets"] = static_cast<double>(CollectWidgets(*g.root).size());
}
BENCHMARK(BM_UiRaycast);

void BM_UiFrameWithTweens(benchmark::State& state) {
    Gallery g;
    // Here the scene itself advances, by a sixtieth of a second per iteration; the other loops
    // leave its time standing still.
    for (auto _ : state) g.scene.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_UiFrameWithTweens);

void BM_UiGridReposition(benchmark::State& state) {
    Gallery g;
    for (auto _ : state) g.grid->Reposition();
    // Counts cells rather than calls, so the reported rate is cells laid out per second.
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_UiGridReposition);

}  // namespace
