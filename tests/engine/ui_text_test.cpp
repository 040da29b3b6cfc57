// Label texts: the colour markup, the fixed-advance measure used without a font, and labels that size
// themselves to their text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text/LabelMarkup.h"
#include "engine/ui/text/TextMetrics.h"
#include "engine/ui/widgets/Label.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::MarkupSpan;

constexpr Color kWhite{1, 1, 1, 0.5f};
constexpr Color kCream{255 / 255.0f, 243 / 255.0f, 195 / 255.0f, 0.5f};  // fff3c3, alpha kept
constexpr Color kRed{1, 0, 0, 0.5f};
constexpr Color kSeeThroughGreen{0, 1, 0, 128 / 255.0f};

TEST(UiLabelMarkup, ParsesColoursAndLeavesEverythingElseAsText) {
    struct Case {
        const char* text;
        std::vector<MarkupSpan> spans;
    };
    const Case cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"[fff3c3]15[-]/40", {{"15", kCream}, {"/40", kWhite}}},
        {"[FF0000]a[fff3c3]b[-]c[-]d", {{"a", kRed}, {"b", kCream}, {"c", kRed}, {"d", kWhite}}},
        {"[00ff0080]half[-]", {{"half", kSeeThroughGreen}}},
        {"[-]no open", {{"no open", kWhite}}},
        {"[ff0000]never closed", {{"never closed", kRed}}},
        {"[xyz]x[12345]y", {{"[xyz]x[12345]y", kWhite}}},
        {"[ff0000", {{"[ff0000", kWhite}}},
        {"a[]b", {{"a[]b", kWhite}}},
        {"[ff0000][-]", {}},
        {"", {}},
        {"[ff0000]关卡 [-]12", {{"关卡 ", kRed}, {"12", kWhite}}},
        {"[[ff0000]x]", {{"[", kWhite}, {"x]", kRed}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseLabelMarkup(c.text, kWhite), c.spans) << c.text;
    }
}

TEST(UiLabelMarkup, StripKeepsOnlyTheShownText) {
    EXPECT_EQ(engine::StripLabelMarkup("[fff3c3]15[-]/40"), "15/40");
    EXPECT_EQ(engine::StripLabelMarkup("[oops]"), "[oops]");
}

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

}  // namespace
