// Label texts: the fixed-advance measure used without a font (markup takes no room), and labels that
// size themselves to their text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/render/text/FontMetrics.h"
#include "engine/ui/text/TextMetrics.h"
#include "engine/ui/widgets/Label.h"
#include "ui_fixture.h"

namespace {

TEST(UiTextMetrics, FixedAdvanceMeasuresShownCharacters) {
    const engine::FixedAdvanceMetrics metrics;
    struct Case {
        const char* text;
        float width, height;  // font size 20, line spacing 4
    };
    const Case cases[] = {
        {"", 0, 0},           {"+12", 30, 20},   {"[fff3c3]15[-]/40", 50, 20},
        {"关卡 7", 60, 20},  // two wide characters, a space and a digit
        {"ab\nabcd", 40, 44}, {"最大:", 50, 20},
    };
    for (const Case& c : cases) {
        const engine::Vector2 size = metrics.Measure(c.text, 20, 4);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.text;
    }
}

// Metrics as a renderer would give them: a fixed width per byte, to tell them from the fallback.
class ByteMetrics : public engine::TextMetrics {
public:
    engine::Vector2 Measure(std::string_view text, float fontSize, float) const override {
        return {static_cast<float>(text.size()) * fontSize, fontSize};
    }
};

TEST(UiLabel, SizesItselfToItsTextWithTheCanvasMetrics) {
    ui_test::Canvas canvas;
    auto* label = canvas.Add<engine::Label>("score", {0, 0}, {1, 1});
    label->fontSize = 40;
    label->text = "+5";
    EXPECT_FLOAT_EQ(label->Size().x, 40.0f);  // fallback: two narrow characters
    label->text = "+15";
    EXPECT_FLOAT_EQ(label->Size().x, 60.0f);  // measured again after the text changed
    canvas.root->textMetrics = std::make_shared<ByteMetrics>();
    EXPECT_FLOAT_EQ(label->Size().x, 120.0f);
    label->autoSize = false;
    label->SetSize({300, 50});
    EXPECT_FLOAT_EQ(label->Size().x, 300.0f);
    EXPECT_FLOAT_EQ(label->PrintedSize().x, 120.0f);
}

TEST(UiTextMetrics, FontMetricsMeasureTheShippedFont) {
    std::string error;
    std::shared_ptr<engine::Font> font = engine::Font::FromFile(
        std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets/fonts/ringfall-ui.ttf", &error);
    ASSERT_NE(font, nullptr) << error;
    const engine::FontMetrics metrics(font);
    const engine::Vector2 two = metrics.Measure("12", 40, 0);
    const engine::Vector2 four = metrics.Measure("1212", 40, 0);
    EXPECT_GT(two.x, 10.0f);
    EXPECT_NEAR(four.x, 2 * two.x, 2.0f);
    EXPECT_EQ(metrics.Measure("[fff3c3]12[-]", 40, 0), two);  // markup takes no room
    EXPECT_NEAR(metrics.Measure("12", 80, 0).x, 2 * two.x, 1.0f);
    EXPECT_GT(metrics.Measure("关卡 ", 40, 0).x, two.x);  // the font covers the Chinese labels
    const engine::Vector2 lines = metrics.Measure("12\n12", 40, 10);
    EXPECT_NEAR(lines.x, two.x, 1e-3f);
    EXPECT_GT(lines.y, two.y + 40.0f);
    EXPECT_EQ(metrics.Measure("", 40, 0), engine::Vector2(0.0f));
}

}  // namespace
