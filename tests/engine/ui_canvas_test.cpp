// The canvas fit on screens of different shapes, the conversions between screen pixels and canvas units,
// and anchors that keep widgets at the screen's edges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasFit.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasFit;
using engine::CanvasFitMode;
using engine::Vector2;

// Checks how a canvas with a reference size of 480 x 800 units is fitted to a screen, and what
// follows from the fit. CanvasFit::Compute turns a screen size and a mode into pixels per unit,
// from which come the visible size and the conversions both ways. Later tests go through UiRoot,
// which adds the position of the root object, and through UiAnchor, which places or stretches a
// widget by the visible edges. Expected values are worked out by hand with the canvas origin at
// the screen's centre and y pointing up.
struct FitCase {
    const char* screen;
    int width, height;
    CanvasFitMode mode;
    float pixelsPerUnit;
    Vector2 visible;
};

TEST(UiCanvasFit, ScaleAndVisibleAreaForScreenShapes) {
    // Height divides the screen height by 800: 1920 / 800 = 2.4, which leaves 1080 / 2.4 = 450
    // units across. Width divides the screen width by 480. Inside takes the smaller of the two
    // scales: the tall phone has 2.25 and 3.0 and gets 2.25, the tablet has 3.2 and 2.56 and gets
    // 2.56.
    const FitCase cases[] = {
        {"reference", 480, 800, CanvasFitMode::Height, 1.0f, {480, 800}},
        {"16:9 phone", 1080, 1920, CanvasFitMode::Height, 2.4f, {450, 800}},
        {"tall phone", 1080, 2400, CanvasFitMode::Height, 3.0f, {360, 800}},
        {"tablet", 1536, 2048, CanvasFitMode::Height, 2.56f, {600, 800}},
        {"landscape window", 1280, 720, CanvasFitMode::Height, 0.9f, {1280 / 0.9f, 800}},
        {"16:9 phone by width", 1080, 1920, CanvasFitMode::Width, 2.25f, {480, 1920 / 2.25f}},
        {"tall phone by width", 1080, 2400, CanvasFitMode::Width, 2.25f, {480, 2400 / 2.25f}},
        {"tall phone inside", 1080, 2400, CanvasFitMode::Inside, 2.25f, {480, 2400 / 2.25f}},
        {"tablet inside", 1536, 2048, CanvasFitMode::Inside, 2.56f, {600, 800}},
        {"reference inside", 480, 800, CanvasFitMode::Inside, 1.0f, {480, 800}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const CanvasFit fit = CanvasFit::Compute(c.width, c.height, c.mode);
        EXPECT_NEAR(fit.pixelsPerUnit, c.pixelsPerUnit, 1e-4f);
        EXPECT_NEAR(fit.VisibleSize().x, c.visible.x, 1e-2f);
        EXPECT_NEAR(fit.VisibleSize().y, c.visible.y, 1e-2f);
        // Inside keeps the whole reference canvas on screen.
        if (c.mode == CanvasFitMode::Inside) {
            // The small allowance absorbs float rounding when the visible side should be exactly
            // 480 or 800.
            EXPECT_GE(fit.VisibleSize().x + 1e-3f, 480.0f);
            EXPECT_GE(fit.VisibleSize().y + 1e-3f, 800.0f);
        }
    }
}

TEST(UiCanvasFit, ScreenCornersAreTheVisibleCorners) {
    // The scale is 2400 / 800 = 3, so the left edge is (0 - 540) / 3 = -180 and the bottom (0 -
    // 1200) / 3 = -400.
    const CanvasFit fit = CanvasFit::Compute(1080, 2400, CanvasFitMode::Height);
    const Vector2 bottomLeft = fit.ScreenToCanvas({0, 0});
    const Vector2 topRight = fit.ScreenToCanvas({1080, 2400});
    EXPECT_NEAR(bottomLeft.x, -180.0f, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, -400.0f, 1e-3f);
    EXPECT_NEAR(topRight.x, 180.0f, 1e-3f);
    EXPECT_NEAR(topRight.y, 400.0f, 1e-3f);
    const Vector2 centre = fit.ScreenToCanvas({540, 1200});
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    const Vector2 back = fit.CanvasToScreen(fit.ScreenToCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123.0f, 1e-3f);
    EXPECT_NEAR(back.y, 456.0f, 1e-3f);
}

// A plain 0 / 800 would give a scale of 0, and dividing by it would give NaN coordinates; the
// scale has to stay above 0 even here.
TEST(UiCanvasFit, EmptyScreenDoesNotDivideByZero) {
    const CanvasFit fit = CanvasFit::Compute(0, 0, CanvasFitMode::Height);
    EXPECT_GT(fit.pixelsPerUnit, 0.0f);
    const Vector2 p = fit.ScreenToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(UiCanvasFit, RootConvertsWorldPointsOfUiObjects) {
    ui_test::Canvas canvas(1080, 1920);
    canvas.rootObject->transform()->SetPosition({0, 1000, 0});  // a canvas placed away from the world origin
    // The root's position is taken off first: y 1200 - 1000 = 200 units, then 960 + 200 * 2.4 =
    // 1440 pixels. z passes through unscaled.
    const engine::Vector3 screen = canvas.root->WorldToScreenPoint({100, 1000 + 200, 5});
    EXPECT_NEAR(screen.x, 540 + 100 * 2.4f, 1e-2f);
    EXPECT_NEAR(screen.y, 960 + 200 * 2.4f, 1e-2f);
    EXPECT_NEAR(screen.z, 5.0f, 1e-4f);
    const engine::Vector3 world = canvas.root->ScreenToWorldPoint(screen);
    EXPECT_NEAR(world.x, 100.0f, 1e-2f);
    EXPECT_NEAR(world.y, 1200.0f, 1e-2f);
}

// The offset is added as it stands and is not turned inward for the right or bottom sides:
// BottomRight with {10, -20} ends at (190, -420), beyond the visible corner.
struct AnchorCase {
    engine::Pivot side;
    Vector2 expected;  // on a 1080 x 2400 screen: visible -180..180 x -400..400
};

TEST(UiAnchor, FollowsTheVisibleEdgesOfTheScreen) {
    const AnchorCase cases[] = {
        {engine::Pivot::TopLeft, {-180 + 10, 400 - 20}},
        {engine::Pivot::Top, {0 + 10, 400 - 20}},
        {engine::Pivot::BottomRight, {180 + 10, -400 - 20}},
        {engine::Pivot::Center, {10, -20}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(engine::PivotName(c.side));
        ui_test::Canvas canvas(1080, 2400);
        auto* w = canvas.Add("corner", {0, 0}, {50, 50});
        auto* anchor = w->gameObject()->AddComponent<engine::UiAnchor>();
        anchor->side = c.side;
        anchor->offset = {10, -20};
        // Applied by hand, so the position can be checked without running a frame.
        anchor->Apply();
        EXPECT_NEAR(w->transform()->localPosition().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(w->transform()->localPosition().y, c.expected.y, 1e-3f);
    }
}

TEST(UiAnchor, StretchCoversTheScreenAfterItChangesShape) {
    ui_test::Canvas canvas(1080, 1920);
    auto* surface = canvas.Add("surface", {0, 0}, {10, 10});
    // With this pivot the widget's position is its lower-left corner, which should land on the
    // corner of the visible area: -450 / 2 = -225.
    surface->pivot = engine::Pivot::BottomLeft;
    surface->gameObject()->AddComponent<engine::UiAnchor>()->stretch = true;
    canvas.Frame();
    EXPECT_NEAR(surface->width, 450.0f, 1e-3f);
    EXPECT_NEAR(surface->height, 800.0f, 1e-3f);
    EXPECT_NEAR(surface->transform()->localPosition().x, -225.0f, 1e-3f);

    // The new size takes effect with the next frame: the scale becomes 2048 / 800 = 2.56, the
    // width 1536 / 2.56 = 600 and the left edge -300. The height stays at 800 units.
    canvas.root->SetScreenSize(1536, 2048);  // the window was resized
    canvas.Frame();
    EXPECT_NEAR(surface->width, 600.0f, 1e-3f);
    EXPECT_NEAR(surface->transform()->localPosition().x, -300.0f, 1e-3f);
    EXPECT_NEAR(surface->transform()->localPosition().y, -400.0f, 1e-3f);
}

}  // namespace
