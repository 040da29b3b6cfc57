// The browser loop's arithmetic, which runs the same natively: frame lengths from the page's timestamps
// and pointer positions from CSS pixels to the game's screen pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/app/browser/CanvasPoint.h"
#include "engine/app/browser/FrameClock.h"

namespace {

// Each case plays its whole list of timestamps through one clock, but only the length returned for
// the last one is compared. The earlier stamps just bring the clock into the state under test.
TEST(FrameClock, FrameLengthsAreRealTimeCutToOneSlowFrame) {
    struct Case {
        const char* what;
        std::vector<double> stampsMs;
        float lastSeconds;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In the last case 21 - 5 gives 16 ms, so the clock must have taken 5 as its new base when
    // time stepped back. Had it kept 10, the answer would be 11 ms.
    const Case cases[] = {
        {"the first frame counts as one at 60 Hz", {5000.0}, 1.0f / 60.0f},
        {"a frame at 60 Hz", {0.0, 16.0}, 0.016f},
        {"a frame at 120 Hz", {0.0, 8.0, 16.0}, 0.008f},
        {"a dropped frame is two", {0.0, 33.0}, 0.033f},
        {"just under the cut", {0.0, 99.0}, 0.099f},
        {"a hidden tab's minute is one slow frame", {0.0, 60000.0}, 0.1f},
        {"the same timestamp twice", {10.0, 10.0}, 0.0f},
        {"a clock that steps back", {10.0, 5.0}, 0.0f},
        {"a timestamp that is not a number", {10.0, nan}, 0.0f},
        {"after a step back the next frame counts from there", {10.0, 5.0, 21.0}, 0.016f},
    };
    for (const Case& c : cases) {
        engine::FrameClock clock;
        // No case expects a negative length, so a case with no timestamps would fail instead of
        // passing by accident.
        float seconds = -1.0f;
        for (double ms : c.stampsMs) seconds = clock.Tick(ms);
        EXPECT_NEAR(seconds, c.lastSeconds, 1e-6f) << c.what;
    }
}

TEST(CanvasPoint, CssPixelsBecomeBufferPixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        double x, y, cssWidth, cssHeight;
        int pixelWidth, pixelHeight;
        float expectX, expectY;
    };
    // The page measures y downwards and the game upwards, so y is scaled and then taken from the
    // buffer height: 0.5 of 100 CSS pixels in a 200 pixel buffer is 1 from the top, hence 199.
    // Points outside are not clamped: 900 in a canvas 800 high gives -100. A zero CSS size has to
    // give 0, 0 and not a division by zero.
    const Case cases[] = {
        {"top-left corner at ratio 1", 0, 0, 450, 800, 450, 800, 0, 800},
        {"bottom-right corner at ratio 1", 450, 800, 450, 800, 450, 800, 450, 0},
        {"the middle at ratio 3", 195, 422, 390, 844, 1170, 2532, 585, 1266},
        {"a fractional position at ratio 2", 10.25, 0.5, 100, 100, 200, 200, 20.5, 199},
        {"a buffer rounded from a fractional ratio", 100, 0, 300, 500, 413, 688, 137.666667f, 688},
        {"outside the canvas (a drag that left it)", -10, 900, 450, 800, 450, 800, -10, -100},
        {"a canvas with no size on the page", 5, 5, 0, 0, 450, 800, 0, 0},
    };
    for (const Case& c : cases) {
        engine::Vector2 p =
            engine::CanvasPoint(c.x, c.y, c.cssWidth, c.cssHeight, c.pixelWidth, c.pixelHeight);
        EXPECT_NEAR(p.x, c.expectX, 1e-3f) << c.what;
        EXPECT_NEAR(p.y, c.expectY, 1e-3f) << c.what;
    }
}

}  // namespace
