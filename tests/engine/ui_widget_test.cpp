// Widgets in a hierarchy: rectangles placed by the pivot, alpha passed down, and the drawing order by
// panel depth, depth and hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/WidgetOrder.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "ui_fixture.h"

namespace {

using engine::Pivot;
using engine::UiRect;
using engine::Widget;

TEST(UiWidget, PivotPlacesTheRectangle) {
    struct Case {
        Pivot pivot;
        // Left, bottom, right, top, measured from the pivot with y pointing up. TopLeft puts the
        // pivot on the upper left corner, so x runs from 0 to 100 and y from -40 to 0.
        UiRect rect;  // for a 100 x 40 widget
    };
    const Case cases[] = {
        {Pivot::Center, {-50, -20, 50, 20}},    {Pivot::TopLeft, {0, -40, 100, 0}},
        {Pivot::BottomRight, {-100, 0, 0, 40}}, {Pivot::Left, {0, -20, 100, 20}},
        {Pivot::Top, {-50, -40, 50, 0}},
    };
    ui_test::Canvas canvas;
    Widget* w = canvas.Add("w", {0, 0}, {100, 40});
    // One widget serves all the cases, and neighbouring cases expect different rectangles, so a
    // rectangle kept from the previous pivot would fail here.
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::PivotName(c.pivot));
        w->pivot = c.pivot;
        EXPECT_EQ(w->LocalRect(), c.rect);
    }
}

TEST(UiWidget, AlphaIsInheritedDownTheHierarchy) {
    ui_test::Canvas canvas;
    Widget* group = canvas.Add<engine::Panel>("group", {0, 0}, {0, 0});
    engine::GameObject* plain = canvas.scene.CreateGameObject("no widget here", group->transform());
    Widget* middle = canvas.Add("middle", {0, 0}, {10, 10}, 0, plain);
    Widget* leaf = canvas.Add<engine::Sprite>("leaf", {0, 0}, {10, 10}, 0, middle->gameObject());
    group->SetAlpha(0.5f);
    middle->SetAlpha(0.5f);
    leaf->SetAlpha(0.8f);
    leaf->color.r = 0.25f;

    // Alphas multiply along the chain: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(leaf->FinalAlpha(), 0.2f);     // through an object without a widget
    EXPECT_FLOAT_EQ(leaf->FinalColor().r, 0.25f);  // colour itself is not inherited
    middle->SetEnabled(false);                     // a disabled widget passes nothing down
    // With the middle factor gone, 0.5 * 0.8 = 0.4 remains.
    EXPECT_FLOAT_EQ(leaf->FinalAlpha(), 0.4f);
    // The walk leaves out disabled widgets, so middle has to be enabled again to be compared
    // below.
    middle->SetEnabled(true);

    // The walk that drawing and touches use agrees with the per-widget query.
    for (const auto& e : engine::CollectWidgets(*canvas.root)) {
        EXPECT_FLOAT_EQ(e.color.a, e.widget->FinalAlpha()) << e.widget->gameObject()->name();
    }
    group->SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(leaf->FinalAlpha(), 0.0f);
}

// Names in the order CollectWidgets returns them, which lets a test check both the sorting and
// which widgets are left out.
std::vector<std::string> DrawOrder(const ui_test::Canvas& canvas) {
    std::vector<std::string> names;
    for (const auto& e : engine::CollectWidgets(*canvas.root))
        names.push_back(e.widget->gameObject()->name());
    return names;
}

TEST(UiWidget, DrawingOrderFollowsPanelDepthThenDepthThenHierarchy) {
    ui_test::Canvas canvas;
    auto* front = canvas.Add<engine::Panel>("front panel", {0, 0}, {0, 0}, 5);
    auto* back = canvas.Add<engine::Panel>("back panel", {0, 0}, {0, 0}, 1);
    // Panel depth is compared first, so -100 in the panel at 5 still comes after 100 in the panel
    // at 1.
    canvas.Add("front low", {0, 0}, {1, 1}, -100, front->gameObject());
    canvas.Add("back high", {0, 0}, {1, 1}, 100, back->gameObject());
    // Equal depths on purpose: the tie goes to the sibling added first.
    canvas.Add("back a", {0, 0}, {1, 1}, 3, back->gameObject());
    canvas.Add("back b", {0, 0}, {1, 1}, 3, back->gameObject());
    canvas.Add("loose", {0, 0}, {1, 1}, 50);  // under no panel: panel depth 0

    // A panel is also sorted among its own widgets by its depth: 1 puts "back panel" before 3,
    // while 5 puts "front panel" after -100.
    const std::vector<std::string> expected = {"loose",     "back panel", "back a",     "back b",
                                               "back high", "front low",  "front panel"};
    EXPECT_EQ(DrawOrder(canvas), expected);
}

TEST(UiWidget, InactiveObjectsAndDisabledWidgetsAreLeftOut) {
    ui_test::Canvas canvas;
    Widget* parent = canvas.Add("parent", {0, 0}, {1, 1});
    canvas.Add("child", {0, 0}, {1, 1}, 0, parent->gameObject());
    Widget* off = canvas.Add("off", {0, 0}, {1, 1});
    off->SetEnabled(false);
    EXPECT_EQ(DrawOrder(canvas), (std::vector<std::string>{"parent", "child"}));
    // Deactivating the object takes its child out as well, and "off" is still disabled, so nothing
    // remains.
    parent->gameObject()->SetActive(false);
    EXPECT_TRUE(DrawOrder(canvas).empty());
}

}  // namespace
