// Layout widgets: grid cells, the scroll view's limits, dragging and gliding, and progress bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "ui_fixture.h"

namespace {

using engine::Grid;
using engine::Vector2;

// The expected cells are the local positions of the five children that stay active, in child
// order. Later lines have a lower y, because y grows upwards.
struct GridCase {
    const char* what;
    Grid::Arrangement arrangement;
    int maxPerLine;
    engine::Pivot pivot;
    std::vector<Vector2> cells;  // 5 cells of 100 x 50
};

TEST(UiGrid, PlacesActiveChildrenInLines) {
    // The pivot moves the block by the span between the first and last cell positions, not by its
    // outer edges. With two columns and three lines that span is (100, -100): Center takes off
    // half of it, so the first cell lands on (-50, 50), and BottomRight takes off the whole,
    // giving (-100, 100).
    const GridCase cases[] = {
        {"two columns",
         Grid::Arrangement::Horizontal,
         2,
         engine::Pivot::TopLeft,
         {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
        {"one endless row",
         Grid::Arrangement::Horizontal,
         0,
         engine::Pivot::TopLeft,
         {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        {"columns of three",
         Grid::Arrangement::Vertical,
         3,
         engine::Pivot::TopLeft,
         {{0, 0}, {0, -50}, {0, -100}, {100, 0}, {100, -50}}},
        {"two columns centred",
         Grid::Arrangement::Horizontal,
         2,
         engine::Pivot::Center,
         {{-50, 50}, {50, 50}, {-50, 0}, {50, 0}, {-50, -50}}},
        {"two columns from the bottom right",
         Grid::Arrangement::Horizontal,
         2,
         engine::Pivot::BottomRight,
         {{-100, 100}, {0, 100}, {-100, 50}, {0, 50}, {-100, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        ui_test::Canvas canvas;
        auto* holder = canvas.Add("grid", {0, 0}, {0, 0});
        auto* grid = holder->gameObject()->AddComponent<Grid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        std::vector<engine::Widget*> cells;
        // Six children are made so that five remain once one is switched off. They start at (999,
        // 999), so a cell that Reposition misses fails the check.
        for (int i = 0; i < 6; ++i) {
            cells.push_back(
                canvas.Add("cell" + std::to_string(i), {999, 999}, {90, 40}, 0, holder->gameObject()));
        }
        cells[2]->gameObject()->SetActive(false);  // skipped: the others close up
        // Dropping the same index here keeps cells[i] in step with c.cells[i].
        cells.erase(cells.begin() + 2);
        grid->Reposition();
        for (size_t i = 0; i < cells.size(); ++i) {
            const engine::Vector3 p = cells[i]->transform()->localPosition();
            EXPECT_NEAR(p.x, c.cells[i].x, 1e-4f) << i;
            EXPECT_NEAR(p.y, c.cells[i].y, 1e-4f) << i;
        }
    }
}

TEST(UiGrid, SortsByNameWhenAsked) {
    ui_test::Canvas canvas;
    auto* holder = canvas.Add("grid", {0, 0}, {0, 0});
    auto* grid = holder->gameObject()->AddComponent<Grid>();
    grid->sorting = Grid::Sorting::Alphabetic;
    grid->cellWidth = 10;
    // "b" is added before "a", so hierarchy order and name order disagree and the test can tell
    // which one the grid used.
    auto* b = canvas.Add("b", {0, 0}, {1, 1}, 0, holder->gameObject());
    auto* a = canvas.Add("a", {0, 0}, {1, 1}, 0, holder->gameObject());
    grid->Reposition();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 10.0f);
}

TEST(UiScrollCorrection, KeepsContentWithoutGapsAtTheEnds) {
    // The content's range and the window's are given along one axis, and shift is what has to be
    // added to the content. startAtMax matters when the content is shorter than the window, since
    // it then chooses the end to align with.
    struct Case {
        const char* what;
        float contentMin, contentMax;
        bool startAtMax;
        float shift;  // window 0..100
    };
    // A long list at -250..-50 leaves a gap above, closed by 100 - (-50) = 150. The short list at
    // 10..60 moves by 100 - 60 = 40 to reach the top end, or by 0 - 10 = -10 to reach the other.
    const Case cases[] = {
        {"long list in range", -150, 150, true, 0},
        {"long list pulled down past its top", -250, -50, true, 150},
        {"long list pushed up past its bottom", 20, 220, true, -20},
        {"short list goes to the top", 10, 60, true, 40},
        {"short list goes to the left", 10, 60, false, -10},
        {"exact fit", 0, 100, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(engine::ScrollCorrection(c.contentMin, c.contentMax, 0, 100, c.startAtMax), c.shift)
            << c.what;
    }
}

// A vertical gallery: a window 200 units tall with a grid of ten 100-unit cells (1000 units of content).
struct Gallery {
    ui_test::Canvas canvas;
    engine::Panel* window = nullptr;
    engine::ScrollView* view = nullptr;
    engine::Widget* grid = nullptr;
    std::vector<engine::Sprite*> cells;

    explicit Gallery(int count = 10) {
        canvas.scene.time().maximumDeltaTime = 1.0f;
        window = canvas.Add<engine::Panel>("window", {0, 0}, {300, 200});
        window->clipping = true;
        view = window->gameObject()->AddComponent<engine::ScrollView>();
        // Cells are centred on their position, so with the grid at y 50 the first one spans 0 to
        // 100 and its top meets the window's top edge.
        grid = canvas.Add("grid", {0, 50}, {0, 0}, 0, window->gameObject());
        auto* layout = grid->gameObject()->AddComponent<Grid>();
        // One cell per line turns the default arrangement into a single column that runs
        // downwards.
        layout->maxPerLine = 1;
        layout->cellHeight = 100;
        for (int i = 0; i < count; ++i) {
            auto* cell = canvas.Add<engine::Sprite>("cell" + std::to_string(i), {0, 0}, {280, 100}, 1,
                                                    grid->gameObject());
            // With colliders the cells take the touches themselves, so a drag has to bubble up
            // from a cell to reach the view on the window.
            cell->colliderEnabled = true;
            cells.push_back(cell);
        }
        // The layout must run before the reset, because the view measures the cells where they
        // stand. Until then they lie on top of one another and look like 100 units of content.
        layout->Reposition();
        view->ResetPosition();
    }
    // The window spans y -100 to 100, so a top of 100 or a bottom of -100 means that the content
    // is flush with that edge.
    float top() const { return view->ContentBounds().yMax; }
    float bottom() const { return view->ContentBounds().yMin; }
};

TEST(UiScrollView, ResetPutsTheFirstCellAtTheTop) {
    Gallery g;
    EXPECT_FLOAT_EQ(g.top(), 100.0f);
    EXPECT_FLOAT_EQ(g.bottom(), -900.0f);
    EXPECT_EQ(g.canvas.HitAt({0, 60})->name(), "cell0");
}

TEST(UiScrollView, ScrollingStopsAtBothEnds) {
    Gallery g;
    // Scroll returns the distance really moved, and a positive amount moves the content up towards
    // later cells.
    EXPECT_FLOAT_EQ(g.view->Scroll(-50), 0.0f);  // already at the top
    EXPECT_FLOAT_EQ(g.top(), 100.0f);
    EXPECT_FLOAT_EQ(g.view->Scroll(300), 300.0f);
    // The whole travel is 1000 - 200 = 800 units. 300 are used up, so 500 of the 10000 asked for
    // remain.
    EXPECT_FLOAT_EQ(g.view->Scroll(10000), 500.0f);  // the last cell's bottom meets the window's
    EXPECT_FLOAT_EQ(g.bottom(), -100.0f);
    EXPECT_FLOAT_EQ(g.view->Scroll(-250), -250.0f);
}

TEST(UiScrollView, ShortContentStaysAtTheTop) {
    // One 100-unit cell in a 200-unit window has no travel in either direction.
    Gallery g(1);
    EXPECT_FLOAT_EQ(g.view->Scroll(80), 0.0f);
    EXPECT_FLOAT_EQ(g.view->Scroll(-80), 0.0f);
    EXPECT_FLOAT_EQ(g.top(), 100.0f);
}

// The clicks pointer must be set before a click arrives, since OnClick writes straight through it.
struct ClickCounter : engine::Behaviour, engine::UiTouchHandler {
    ENGINE_COMPONENT(ClickCounter)
    int* clicks = nullptr;
    void OnClick(const engine::UiTouch&) override { ++*clicks; }
};

TEST(UiScrollView, DraggingACellScrollsAndDoesNotChooseIt) {
    Gallery g;
    int clicks = 0;
    g.cells[0]->gameObject()->AddComponent<ClickCounter>()->clicks = &clicks;
    g.canvas.Press(0, {0, 60});
    // The two moves of 40 and 60 units add up to the 100 checked below. They also take the finger
    // too far from its press point for a click.
    g.canvas.Move(0, {0, 100});
    g.canvas.Move(0, {0, 160});
    g.canvas.Release(0, {0, 160});
    EXPECT_FLOAT_EQ(g.top(), 200.0f);  // the content followed the finger up by 100
    EXPECT_EQ(clicks, 0);

    // The top stands at 200 here, so 100 of the 950 units dragged are enough to bring it back to
    // the window's edge.
    g.canvas.Press(0, {0, -50});
    g.canvas.Move(0, {0, -1000});  // far down: stops at the top
    g.canvas.Release(0, {0, -1000});
    EXPECT_FLOAT_EQ(g.top(), 100.0f);
}

TEST(UiScrollView, ReleasedWithSpeedItGlidesAndSettles) {
    Gallery g;
    g.canvas.Press(0, {0, 0});
    // 20 units in each 0.02 s frame make about 1000 units a second, which leaves a wide margin
    // over the 500 checked after release.
    for (int i = 1; i <= 3; ++i) {
        g.canvas.Move(0, {0, 20.0f * static_cast<float>(i)});
        g.canvas.Frame(0.02f);
    }
    g.canvas.Release(0, {0, 60});
    const float released = g.top();
    EXPECT_GT(g.view->velocity(), 500.0f);
    g.canvas.scene.time().timeScale = 0.0f;  // the glide runs on unscaled time
    // 200 frames of 0.02 s are four seconds, long enough for the glide to come to rest.
    for (int i = 0; i < 200; ++i) g.canvas.Frame(0.02f);
    EXPECT_GT(g.top(), released);
    EXPECT_LE(g.bottom(), -100.0f);  // never past the end
    EXPECT_FLOAT_EQ(g.view->velocity(), 0.0f);
}

TEST(UiScrollView, CellsScrolledOutOfTheWindowCannotBeTouched) {
    Gallery g;
    // The point is the middle of cell2, which spans -100 to -200 before scrolling, so it is the
    // clipping that hides it.
    EXPECT_EQ(g.canvas.HitAt({0, -150}), nullptr);  // cell2 lies below the window
    g.view->Scroll(200);
    EXPECT_EQ(g.canvas.HitAt({0, 60})->name(), "cell2");
}

TEST(UiSlider, FilledForegroundTakesTheValueAsFill) {
    ui_test::Canvas canvas;
    auto* bar = canvas.Add<engine::Sprite>("bar", {0, 0}, {200, 20});
    bar->type = engine::SpriteType::Filled;
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->foreground = bar;
    std::vector<float> heard;
    slider->onChange.push_back([&heard](float v) { heard.push_back(v); });
    struct Case {
        float set, value;
    };
    // The cases share one slider and run in order, each starting from the value the last one left.
    // Values outside 0..1 are clamped, so -3 gives 0 and the following 0 changes nothing.
    const Case cases[] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-3.0f, 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(bar->fillAmount, c.value);
    }
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.0f}));  // the repeated 0 is no change
    slider->direction = engine::SliderDirection::TopToBottom;
    // Setting the direction does not touch the sprite by itself here; Refresh carries it over. Top
    // to bottom becomes a vertical fill with its starting end swapped by invert.
    slider->Refresh();
    EXPECT_EQ(bar->fillDirection, engine::FillDirection::Vertical);
    EXPECT_TRUE(bar->invert);
}

TEST(UiSlider, OtherForegroundsAreResizedAlongTheBar) {
    ui_test::Canvas canvas;
    auto* bar = canvas.Add<engine::Sprite>("bar", {0, 0}, {200, 20});
    bar->type = engine::SpriteType::Sliced;
    // With a left pivot the left edge stays put while the width changes, so the bar grows to the
    // right.
    bar->pivot = engine::Pivot::Left;
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->foreground = bar;
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->width, 60.0f);
    // The value is applied to the full width of 200, not to the 60 left by the previous call: 0.9
    // x 200 = 180.
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(bar->width, 180.0f);
    EXPECT_FLOAT_EQ(bar->height, 20.0f);
}

}  // namespace
