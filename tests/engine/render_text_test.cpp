// Text: the shipped font covers the game's labels, layout measures and aligns, and a Chinese label
// drawn offscreen puts ink where its glyphs are and nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/text/TextMesh.h"
#include "engine/render/text/Utf8.h"

using namespace engine;

namespace {

std::unique_ptr<Font> LoadUiFont() {
    std::string error;
    auto font =
        Font::FromFile(std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets/fonts/ringfall-ui.ttf", &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

}  // namespace

TEST(RenderText, FontCoversTheGameTexts) {
    auto font = LoadUiFont();
    ASSERT_NE(font, nullptr);
    for (const char* text : {"关卡 ", "最大:", "% 完成度", "最高 : ", "0123456789", "+N Best Score!"}) {
        for (char32_t c : DecodeUtf8(text)) {
            EXPECT_TRUE(font->HasGlyph(c)) << text << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_FALSE(font->HasGlyph(U'中'));  // not in the subset: a new text needs tools/font/chars.txt
}

TEST(RenderText, BadFontFilesAreRefused) {
    std::string error;
    EXPECT_EQ(Font::FromFile("/nonexistent/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_EQ(Font::FromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!', '!'}, &error),
              nullptr);
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
}

TEST(RenderText, LayoutMeasuresLinesAndAligns) {
    auto font = LoadUiFont();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.fontSize = 40;
    Mesh one, two;
    TextLayout single = BuildTextMesh(*font, "关卡 12", style, one);
    EXPECT_EQ(single.lines, 1);
    EXPECT_EQ(single.glyphs, 4);  // the space has no quad
    EXPECT_EQ(one.vertices.size(), 16u);
    EXPECT_GT(single.size.x, 3 * 20.0f);
    TextLayout twoLines = BuildTextMesh(*font, "关卡\n12", style, two);
    EXPECT_EQ(twoLines.lines, 2);
    EXPECT_NEAR(twoLines.size.y, 2 * single.size.y, 1e-3f);
    // The origin is on the top of the first line; quads reach past the ink by the distance field's padding.
    const float padding = static_cast<float>(font->Padding()) * style.fontSize / font->PixelSize();
    EXPECT_LE(one.LocalBounds().max.y, padding);
    EXPECT_GT(one.LocalBounds().min.y, -single.size.y - padding);

    style.alignment = TextAlignment::Center;
    Mesh centred;
    BuildTextMesh(*font, "最大:120", style, centred);
    EXPECT_NEAR(centred.LocalBounds().Center().x, 0.0f, 3.0f);
    style.alignment = TextAlignment::Right;
    Mesh right;
    BuildTextMesh(*font, "最大:120", style, right);
    EXPECT_LE(right.LocalBounds().max.x, padding);
    EXPECT_LT(right.LocalBounds().min.x, -single.size.x * 0.5f);

    // Markup colours the vertices; the markup itself is not drawn.
    Mesh marked;
    style.alignment = TextAlignment::Left;
    TextLayout coloured = BuildTextMesh(*font, "[ff0000]1[-]2", style, marked);
    EXPECT_EQ(coloured.glyphs, 2);
    EXPECT_EQ(marked.vertices.front().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(marked.vertices.back().color, glm::vec4(1, 1, 1, 1));
}

// A tag that leaves the colour as it was does not cut the text: a character whose bytes it splits is
// still one character. A tag that changes the colour ends the piece before it, broken sequence and all.
// Lines end at "\n" ("\r" is dropped) and each is centred on its own.
TEST(RenderText, MarkupSplitsTheTextOnlyWhereTheColourChanges) {
    auto font = LoadUiFont();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.fontSize = 40;
    Mesh mesh;
    EXPECT_EQ(BuildTextMesh(*font, "\xE5[ffffff]\x85\xB3[-]", style, mesh).glyphs, 1);
    const Mesh kept = mesh;
    EXPECT_EQ(BuildTextMesh(*font, "关", style, mesh).glyphs, 1);
    EXPECT_EQ(mesh.vertices.size(), kept.vertices.size());
    EXPECT_EQ(mesh.vertices.front().position, kept.vertices.front().position);
    EXPECT_EQ(BuildTextMesh(*font, "\xE5[ff0000]\x85\xB3", style, mesh).glyphs, 3);

    style.alignment = TextAlignment::Center;
    const TextLayout lines = BuildTextMesh(*font, "1111\r\n1", style, mesh);
    EXPECT_EQ(lines.lines, 2);
    ASSERT_EQ(mesh.vertices.size(), 5 * 4u);
    Mesh longLine, shortLine;
    BuildTextMesh(*font, "1111", style, longLine);
    BuildTextMesh(*font, "1", style, shortLine);
    EXPECT_EQ(mesh.vertices[0].position, longLine.vertices[0].position);
    EXPECT_EQ(mesh.vertices[16].position.x, shortLine.vertices[0].position.x) << "centred by itself";
    EXPECT_NEAR(mesh.vertices[16].position.y, shortLine.vertices[0].position.y - lines.size.y / 2, 1e-3f);
}

TEST(RenderText, MissingCharactersDrawTheMissingGlyphBoxAndWarnOnce) {
    auto font = LoadUiFont();
    ASSERT_NE(font, nullptr);
    LogCapture log;
    Mesh mesh;
    TextLayout layout = BuildTextMesh(*font, "中中", TextStyle{}, mesh);
    EXPECT_EQ(layout.glyphs, 2);
    EXPECT_EQ(log.Count("no glyph for U+4E2D"), 1);
}

TEST(RenderText, ChineseLabelDrawsInkWhereItsGlyphsAre) {
    std::string error;
    auto context = gl::OffscreenContext::Create(&error);
    ASSERT_NE(context, nullptr) << "no OpenGL ES 3.0 context: " << error;
    gl::GlBackend backend(gl::GlBackend::Target::Offscreen);
    auto font = LoadUiFont();
    ASSERT_NE(font, nullptr);

    TextStyle style;
    style.fontSize = 48;
    style.color = {1, 0.9f, 0.2f, 1};
    style.outlineColor = {0, 0, 0, 1};
    style.outlineWidth = 2;
    style.alignment = TextAlignment::Center;
    Mesh text;
    TextLayout layout = BuildTextMesh(*font, "关卡 12", style, text);
    Material material("Text", "label");
    ApplyTextStyle(material, *font, style);

    // A UI-like camera: orthographic, one unit per pixel, the label's top line at y = 30.
    const int width = 320, height = 200;
    CameraView camera;
    camera.position = {0, 0, -10};
    camera.orthographic = true;
    camera.orthographicSize = height / 2.0f;
    camera.pixelRect = {0, 0, width, height};
    glm::mat4 model = glm::translate(glm::mat4(1), glm::vec3(0, 30, 0));
    DrawList list;
    list.Add(&text, &material, model, 10);
    RenderView view = MakeRenderView(camera);
    view.background = {0.2f, 0.3f, 0.6f, 1};
    backend.BeginFrame(width, height);
    backend.Draw(view, list);
    backend.EndFrame();
    Image image = backend.ReadPixels();
    const char* dir = std::getenv("RINGFALL_SHOT_DIR");
    WritePng(image, std::filesystem::path(dir ? dir : testing::TempDir()) / "render_text.png");

    // Count ink (pixels unlike the background) inside and outside the label's bounds, and inside each of
    // the two Chinese glyphs' own quads.
    Bounds b = text.LocalBounds().Transformed(model);
    auto toScreen = [&](glm::vec3 p) { return WorldToScreenPoint(camera, p); };
    glm::vec3 lo = toScreen(b.min), hi = toScreen(b.max);
    auto isInk = [&](int x, int y) {
        Color c = image.AtScreen(x, y);
        return std::abs(c.r - 0.2f) + std::abs(c.g - 0.3f) + std::abs(c.b - 0.6f) > 0.1f;
    };
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool within = x >= lo.x - 1 && x <= hi.x + 1 && y >= lo.y - 1 && y <= hi.y + 1;
            if (isInk(x, y)) ++(within ? inside : outside);
        }
    }
    EXPECT_GT(inside, 400);
    EXPECT_EQ(outside, 0);
    for (int glyph = 0; glyph < 2; ++glyph) {
        glm::vec3 q0 = toScreen(glm::vec3(model * glm::vec4(text.vertices[glyph * 4].position, 1)));
        glm::vec3 q1 = toScreen(glm::vec3(model * glm::vec4(text.vertices[glyph * 4 + 2].position, 1)));
        int ink = 0;
        for (int y = static_cast<int>(q0.y); y < static_cast<int>(q1.y); ++y) {
            for (int x = static_cast<int>(q0.x); x < static_cast<int>(q1.x); ++x) ink += isInk(x, y);
        }
        EXPECT_GT(ink, 150) << "glyph " << glyph;
    }
    // The fill colour shows inside the strokes: some pixel is close to the label's yellow.
    bool sawFill = false;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y) && !sawFill; ++y) {
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
            Color c = image.AtScreen(x, y);
            if (c.r > 0.9f && c.g > 0.8f && c.b < 0.3f) sawFill = true;
        }
    }
    EXPECT_TRUE(sawFill);
    EXPECT_EQ(layout.lines, 1);
}
