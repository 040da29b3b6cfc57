// The UI pass: the canvas's projection and scissor maths, the frame it builds from a draw list (sprites with
// the atlas image, labels in the UI font with their shadow and outline, clipped batches), the draws a
// renderer hands the null backend, and pixels the GL backend puts where a UI frame says. Also: draws
// that would change no pixel never reach a backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontMetrics.h"
#include "engine/render/ui/UiPass.h"
#include "engine/render/ui/UiProjection.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"

using namespace engine;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets";

// A failed load is recorded with the loader's message and the null font is still returned: gtest's
// ASSERT macros cannot be used in a function that returns a value.
std::shared_ptr<Font> UiFont() {
    std::string error;
    std::shared_ptr<Font> font = Font::FromFile(kAssets / "fonts/ringfall-ui.ttf", &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

// A scene with one canvas on the shipped atlas and font, 480 x 800 pixels.
struct UiScene {
    // Declared before the scene, which is given its address below: members are destroyed in
    // reverse order, so the resources outlive the scene. The stored address also means that a
    // UiScene must stay where it was built.
    Resources resources{kAssets};
    Scene scene;
    UiRoot* root = nullptr;

    UiScene() {
        scene.services().resources = &resources;
        root = scene.CreateGameObject("UIRoot")->AddComponent<UiRoot>();
        root->atlas = Atlas::Load(resources, "UI/atlas");
        SetUiFont(*root, UiFont());
    }
    // The position is local to the parent, or to the canvas root when none is given, so a widget
    // under a moved panel moves with it.
    template <class T>
    T* Add(const char* name, Vector2 at, Vector2 size, int depth, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateGameObject(name, (parent ? parent : root->gameObject())->transform());
        o->transform()->SetLocalPosition({at, 0.0f});
        T* w = o->AddComponent<T>();
        w->SetSize(size);
        w->depth = depth;
        return w;
    }
    // Takes whichever sprite the atlas lists first, so the tests depend on no sprite name; the
    // atlas must have loaded and hold at least one. Sprites made here share one image, which lets
    // neighbours in depth merge into one draw.
    Sprite* AddSprite(const char* name, Vector2 at, int depth, GameObject* parent = nullptr) {
        Sprite* s = Add<Sprite>(name, at, {40, 40}, depth, parent);
        s->spriteName = root->atlas->sprites().front().name;
        return s;
    }
    Label* AddLabel(const char* text, Vector2 at, int depth) {
        Label* l = Add<Label>("label", at, {1, 1}, depth);
        l->text = text;
        return l;
    }
    // Builds a new list from the widgets as they are now. A later change to a label or panel shows
    // up in the next call, not in a list already returned.
    UiDrawList DrawList() const {
        UiDrawList list;
        root->BuildDrawList(list);
        return list;
    }
};

// The canvas has its origin in the middle, so an edge is half the size away: 450 x 800 reaches
// from -225 to 225 and from -400 to 400. The last case lies halfway out on both axes: 112.5 / 225
// = 0.5 and -200 / 400 = -0.5.
TEST(RenderUiProjection, TheVisibleCanvasFillsClipSpace) {
    const Matrix4 p = UiCanvasProjection({450, 800});
    struct Case {
        Vector2 canvas;
        Vector2 clip;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}}, {{-225, -400}, {-1, -1}}, {{225, 400}, {1, 1}}, {{112.5f, -200}, {0.5f, -0.5f}}};
    for (const Case& c : cases) {
        // Compared after the division by w, as the GPU does it, so the check does not rely on w
        // being 1.
        const Vector4 clip = p * Vector4(c.canvas, 0, 1);
        EXPECT_NEAR(clip.x / clip.w, c.clip.x, 1e-5f) << c.canvas.x;
        EXPECT_NEAR(clip.y / clip.w, c.clip.y, 1e-5f) << c.canvas.y;
    }
}

// Canvas coordinates start in the middle, pixels at the bottom left: half the canvas is added, the
// sum is scaled to the target, and the edges are rounded and cut to it. The rectangle is then x,
// y, width, height.
TEST(RenderUiProjection, ClipAreasBecomeWholePixelsOnTheTarget) {
    struct Case {
        const char* what;
        UiRect clip;
        Vector2 canvas;
        int width, height;
        ScissorRect expected;
    };
    // For the top-left quarter the scale is 1080 / 480 = 2.25, so x runs from 0 to 240 * 2.25 =
    // 540 and y from 400 * 2.25 = 900 to 1800. In the rounding case the edges 229.8 and 250.2
    // become 230 and 250, which gives width 20. In the cut case x runs from -60 to 340 and is cut
    // to 0 to 340, and y from 700 to 900 is cut at 800. A canvas of size zero has no scale and
    // gives an empty rectangle.
    const Case cases[] = {
        {"the whole canvas", {-240, -400, 240, 400}, {480, 800}, 480, 800, {0, 0, 480, 800}},
        {"the top-left quarter, at 2.25 px per unit",
         {-240, 0, 0, 400},
         {480, 800},
         1080,
         1800,
         {0, 900, 540, 900}},
        {"edges round to the nearest pixel",
         {-10.2f, -10.2f, 10.2f, 10.2f},
         {480, 800},
         480,
         800,
         {230, 390, 20, 20}},
        {"cut to the target", {-300, 300, 100, 500}, {480, 800}, 480, 800, {0, 700, 340, 100}},
        {"outside the target", {250, 0, 300, 10}, {480, 800}, 480, 800, {480, 400, 0, 10}},
        {"no canvas", {-10, -10, 10, 10}, {0, 0}, 480, 800, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UiClipToPixels(c.clip, c.canvas, c.width, c.height), c.expected) << c.what;
    }
    // This area starts at 490, past the right edge at 480, so both its x edges are cut to 480. It
    // keeps a height of 10, and a width of 0 is enough to make it empty.
    EXPECT_TRUE(UiClipToPixels({250, 0, 300, 10}, {480, 800}, 480, 800).Empty());
}

TEST(RenderUiPass, SpritesKeepTheirQuadsAndGetTheAtlasImage) {
    UiScene ui;
    ui.AddSprite("a", {-100, 0}, 0);
    ui.AddSprite("b", {100, 0}, 1);
    const UiDrawList list = ui.DrawList();
    UiPass pass;
    const UiFrame& frame = pass.Build(list, ui.root->font.get(), &ui.resources, 480, 800);
    // Two sprites on the same image with nothing between them in depth become one draw, with 4
    // vertices for each quad.
    ASSERT_EQ(frame.draws.size(), 1u);
    const UiDraw& draw = frame.draws[0];
    ASSERT_NE(draw.texture, nullptr);
    EXPECT_EQ(draw.texture->Width(), ui.root->atlas->width());
    EXPECT_EQ(draw.texture->Format(), TextureFormat::RGBA8);
    EXPECT_FALSE(draw.distanceField);
    EXPECT_EQ(draw.vertexCount, 8);
    // The first corner of the first sprite and the last corner of the second are compared with the
    // list: the pass hands on sprite vertices in canvas units, leaving the projection to the
    // backend.
    EXPECT_EQ(frame.vertices[0].position, list.vertices[0].position);
    EXPECT_EQ(frame.vertices[7].uv, list.vertices[7].uv);

    // The image is read once: the next frame draws with the same texture.
    const Texture* first = draw.texture;
    // Addresses are compared, so a second texture with equal pixels would fail. It has to be the
    // same pass, since that is what keeps the image.
    EXPECT_EQ(pass.Build(list, ui.root->font.get(), &ui.resources, 480, 800).draws[0].texture, first);
}

TEST(RenderUiPass, LabelsArePlacedWhereTheirRunStartsWithTheirEffects) {
    struct Case {
        LabelEffect effect;
        int copies;  // of the glyph quads: a shadow draws them twice
        bool outline;
    };
    // A shadow is made of extra quads, an outline is not: it is a width on the draw, with the
    // quads staying as they are without an effect.
    for (const Case& c : {Case{LabelEffect::None, 1, false}, Case{LabelEffect::Shadow, 2, false},
                          Case{LabelEffect::Outline, 1, true}}) {
        UiScene ui;
        Label* label = ui.AddLabel("关卡 12", {50, 100}, 0);
        label->fontSize = 40;
        label->effect = c.effect;
        label->effectDistance = {2, 3};
        label->effectColor = {0, 0, 0, 0.5f};
        label->color = {1, 1, 1, 0.8f};
        const UiDrawList list = ui.DrawList();
        UiPass pass;
        const UiFrame& frame = pass.Build(list, ui.root->font.get(), &ui.resources, 480, 800);
        // One draw even with a shadow: both copies of the glyphs use the font's atlas and go out
        // together.
        ASSERT_EQ(frame.draws.size(), 1u);
        const UiDraw& draw = frame.draws[0];
        EXPECT_TRUE(draw.distanceField);
        EXPECT_EQ(draw.texture, ui.root->font->Atlas().get());
        // That is 1 * 4 * 4 = 16 vertices, or 32 with the shadow. The label's own glyphs are the
        // last 16, so with a shadow they start at vertex 16 and otherwise at 0.
        EXPECT_EQ(draw.vertexCount, c.copies * 4 * 4) << "four glyphs; the space has none";
        EXPECT_EQ(draw.outlineWidth > 0.0f, c.outline);

        // The text's own glyphs come last, inside the label's rectangle and with its alpha.
        const UiVertex* glyphs = &frame.vertices[static_cast<size_t>(draw.vertexCount - 16)];
        // The bounds start inside out, so the first vertex replaces both corners.
        Vector2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 16; ++i) {
            lo = glm::min(lo, glyphs[i].position);
            hi = glm::max(hi, glyphs[i].position);
            EXPECT_FLOAT_EQ(glyphs[i].color.a, 0.8f);
        }
        const Vector2 size = label->Size();
        // Glyph quads reach past the ink by the distance field's padding. It is counted in the
        // font's atlas pixels, so it is scaled by the label's font size, 40, over the size the
        // atlas was made at.
        const float padding = static_cast<float>(ui.root->font->Padding()) * 40 / ui.root->font->PixelSize();
        EXPECT_NEAR((lo.x + hi.x) * 0.5f, 50.0f, 3.0f);
        EXPECT_GT(lo.y, 100 - size.y * 0.5f - padding);
        EXPECT_LT(hi.y, 100 + size.y * 0.5f + padding);
        // Vertex 0 belongs to the shadow, which comes first so that the text covers it. The
        // distance {2, 3} moves it 2 to the right and 3 down, as y points up. Its alpha is the
        // effect's times the label's, 0.5 * 0.8 = 0.4, so a fading label takes its shadow along.
        if (c.effect == LabelEffect::Shadow) {
            EXPECT_FLOAT_EQ(frame.vertices[0].position.x, glyphs[0].position.x + 2);
            EXPECT_FLOAT_EQ(frame.vertices[0].position.y, glyphs[0].position.y - 3);
            EXPECT_FLOAT_EQ(frame.vertices[0].color.a, 0.5f * 0.8f);
        }
    }
}

TEST(RenderUiPass, ClippedBatchesGetTheirScissorAndVanishWhenClippedAway) {
    UiScene ui;
    auto* window = ui.Add<Panel>("window", {0, 0}, {100, 100}, 1);
    window->clipping = true;
    ui.AddSprite("inside", {0, 0}, 0, window->gameObject());
    auto* away = ui.Add<Panel>("away", {0, 0}, {100, 100}, 2);
    away->clipping = true;
    // The panel now spans x from 950 to 1050, while the canvas ends at 240, so its clip area has
    // no width left on the target.
    away->transform()->SetLocalPosition({1000, 0, 0});
    ui.AddSprite("beyond the screen", {0, 0}, 0, away->gameObject());
    const UiDrawList list = ui.DrawList();
    // The list still holds both batches, which shows that dropping the second one is the work of
    // the pass.
    ASSERT_EQ(list.batches.size(), 2u);
    UiPass pass;
    const UiFrame& frame = pass.Build(list, ui.root->font.get(), &ui.resources, 480, 800);
    ASSERT_EQ(frame.draws.size(), 1u);
    EXPECT_TRUE(frame.draws[0].scissor);
    // One pixel per unit here: the window's lower left corner at {-50, -50} lands on 240 - 50 =
    // 190 and 400 - 50 = 350.
    EXPECT_EQ(frame.draws[0].scissorRect, (ScissorRect{190, 350, 100, 100}));
}

TEST(RenderUiPass, UnchangedTextsAreLaidOutOnceAndFadingDoesNotLayThemOutAgain) {
    UiScene ui;
    Label* score = ui.AddLabel("120", {0, 100}, 0);
    ui.AddLabel("最大:120", {0, 0}, 1);
    UiPass pass;
    // One whole frame: EndFrame has to follow Build, as layouts that went unused are gone once it
    // has returned.
    auto frame = [&] {
        pass.Build(ui.DrawList(), ui.root->font.get(), &ui.resources, 480, 800);
        pass.EndFrame();
    };
    frame();
    // The counter adds up over the pass's life, so an unchanged number after a frame means that
    // nothing was laid out in it.
    EXPECT_EQ(pass.Texts().LayoutsBuilt(), 2);
    // Alpha is no part of what tells two layouts apart. If it were, a fading label would be laid
    // out anew in each frame.
    score->SetAlpha(0.3f);
    frame();
    EXPECT_EQ(pass.Texts().LayoutsBuilt(), 2);
    score->text = "121";
    frame();
    // One text changed, so the count goes from 2 to 3; the other label's layout is found again.
    EXPECT_EQ(pass.Texts().LayoutsBuilt(), 3);
    EXPECT_EQ(pass.Texts().Size(), 2u) << "the layout of \"120\" is gone";
}

// A score that keeps changing lays its new texts out into the slots the old ones left: as many layouts
// are kept as texts are shown, and every frame's glyphs are those a fresh pass lays out.
TEST(RenderUiPass, ChangingTextsReuseFreedLayoutsAndDrawWhatAFreshPassDraws) {
    UiScene ui;
    Label* score = ui.AddLabel("9", {0, 100}, 0);
    Label* best = ui.AddLabel("最大:9", {0, 0}, 1);
    UiPass pass;
    // The texts grow and shrink (2, 2, 3, then 1 drawn characters for the score), so glyphs left
    // over in a reused slot would show up as extra vertices. The one with markup does the same for
    // colours. The last text repeats the first, whose layout has been dropped by then and must be
    // built again.
    for (const char* text : {"10", "11", "[ffcc00]111[-]", "2", "最大:12", "10"}) {
        score->text = text;
        best->text = std::string("最大:") + text;
        const UiDrawList list = ui.DrawList();
        const UiFrame& frame = pass.Build(list, ui.root->font.get(), &ui.resources, 480, 800);
        // A new pass has no layouts to reuse, so its frame is the reference for the same list.
        UiPass fresh;
        const UiFrame& expected = fresh.Build(list, ui.root->font.get(), &ui.resources, 480, 800);
        // Stops the test on a mismatch, because the loop below indexes both frames with one
        // counter.
        ASSERT_EQ(frame.vertices.size(), expected.vertices.size()) << text;
        for (size_t i = 0; i < frame.vertices.size(); ++i) {
            EXPECT_EQ(frame.vertices[i].position, expected.vertices[i].position) << text << " vertex " << i;
            EXPECT_EQ(frame.vertices[i].color, expected.vertices[i].color) << text << " vertex " << i;
        }
        pass.EndFrame();
        // Two labels are shown, so two layouts remain after each change; a higher number would
        // mean that old texts pile up.
        EXPECT_EQ(pass.Texts().Size(), 2u) << text;
    }
}

TEST(RenderUiPass, WithoutFontOrAtlasImageNothingOfThemIsDrawn) {
    UiScene ui;
    ui.AddSprite("sprite", {0, 0}, 0);
    ui.AddLabel("text", {0, 50}, 1);
    const UiDrawList list = ui.DrawList();
    UiPass pass;
    EXPECT_EQ(pass.Build(list, nullptr, &ui.resources, 480, 800).draws.size(), 1u) << "the sprites only";
    // A second pass is needed: the first has already read the atlas image and keeps it, so it
    // could draw the sprites without resources.
    UiPass blind;
    EXPECT_EQ(blind.Build(list, ui.root->font.get(), nullptr, 480, 800).draws.size(), 1u) << "the text only";
}

TEST(RenderUiPass, TheRendererHandsEveryActiveCanvasToTheBackendAfterTheCameras) {
    UiScene ui;
    ui.AddSprite("s1", {0, 0}, 0);
    ui.AddLabel("关卡 3", {0, 50}, 1);
    ui.AddSprite("s2", {0, -50}, 2);
    NullBackend backend;
    Renderer renderer(backend);
    renderer.Render(ui.scene, 480, 800);
    EXPECT_EQ(renderer.LastFrame().canvases, 1);
    // The label lies between the sprites in depth and uses another texture, so the sprites cannot
    // merge across it: 3 draws, where the two sprites alone would give 1.
    EXPECT_EQ(renderer.LastFrame().uiDraws, 3) << "sprites, text, sprites";
    EXPECT_EQ(backend.Stats().uiDrawCalls, 3);

    ui.root->gameObject()->SetActive(false);
    renderer.Render(ui.scene, 480, 800);
    EXPECT_EQ(renderer.LastFrame().uiDraws, 0);
    // The backend's count runs on over both renders, so 3 + 0 stays 3, while the renderer's
    // LastFrame starts again with each render.
    EXPECT_EQ(backend.Stats().uiDrawCalls, 3);
}

TEST(RenderUiPass, TheGlBackendDrawsQuadsBlendedAndCutByTheScissor) {
    std::string error;
    auto context = gl::OffscreenContext::Create(&error);
    ASSERT_NE(context, nullptr) << "no OpenGL ES 3.0 context: " << error;
    // The backend makes GL calls, so the context has to exist first. Being declared earlier, it is
    // also destroyed after the backend.
    gl::GlBackend backend(gl::GlBackend::Target::Offscreen);
    // A single white texel leaves the vertex colours as they are when multiplied in, and lets all
    // corners share the uv {0, 0}.
    Texture white(1, 1, TextureFormat::RGBA8);
    white.Pixels() = {255, 255, 255, 255};

    // A red quad over the left half of a 200 x 200 canvas, then a half-transparent green one over all of
    // it, cut to the top half.
    UiFrame frame;
    // The target has half the canvas's size, so 2 canvas units make one pixel and a mix-up of the
    // two shows in the probes.
    frame.width = frame.height = 100;
    frame.projection = UiCanvasProjection({200, 200});
    // Appends the corners counter-clockwise from the lower left, four to a quad, so the second
    // quad starts at vertex 4.
    auto quad = [&](UiRect r, Color c) {
        frame.vertices.push_back({{r.xMin, r.yMin}, {0, 0}, c});
        frame.vertices.push_back({{r.xMax, r.yMin}, {0, 0}, c});
        frame.vertices.push_back({{r.xMax, r.yMax}, {0, 0}, c});
        frame.vertices.push_back({{r.xMin, r.yMax}, {0, 0}, c});
    };
    quad({-100, -100, 0, 100}, {1, 0, 0, 1});
    quad({-100, -100, 100, 100}, {0, 1, 0, 0.5f});
    UiDraw red;
    red.texture = &white;
    red.vertexCount = 4;
    UiDraw green = red;
    green.firstVertex = 4;
    green.scissor = true;
    // Canvas y from 0 to 100 becomes pixel rows 50 to 100: the rectangle is {0, 50, 100, 50}. The
    // quad itself covers the whole canvas, so the scissor alone keeps green out of the lower half.
    green.scissorRect = UiClipToPixels({-100, 0, 100, 100}, {200, 200}, 100, 100);
    frame.draws = {red, green};

    RenderView view;
    view.viewport = {0, 0, 100, 100};
    view.background = {0, 0, 1, 1};
    backend.BeginFrame(100, 100);
    // The draw list is empty, but the view still fills the target with its blue background. DrawUi
    // comes after it, because the UI is blended over what is there.
    backend.Draw(view, DrawList{});
    backend.DrawUi(frame);
    backend.EndFrame();
    EXPECT_EQ(backend.Stats().uiDrawCalls, 2);
    const Image image = backend.ReadPixels();
    struct Probe {
        int x, yFromBottom;
        Color expected;
    };
    // The probes sit in the middle of the four quarters, away from the edges at pixel 50. Green at
    // alpha 0.5 over red gives 0.5 * {0, 1, 0} + 0.5 * {1, 0, 0} = {0.5, 0.5, 0}; over blue it
    // gives {0, 0.5, 0.5}.
    const Probe probes[] = {
        {25, 25, {1, 0, 0, 1}},        // red, below the scissor
        {75, 25, {0, 0, 1, 1}},        // background
        {25, 75, {0.5f, 0.5f, 0, 1}},  // green over red
        {75, 75, {0, 0.5f, 0.5f, 1}},  // green over the background
    };
    for (const Probe& p : probes) {
        const Color c = image.AtScreen(p.x, p.yFromBottom);
        // The tolerance leaves room for 8-bit colours, which cannot hold 0.5 exactly. Alpha is not
        // compared.
        EXPECT_NEAR(c.r, p.expected.r, 0.02f) << p.x << "," << p.yFromBottom;
        EXPECT_NEAR(c.g, p.expected.g, 0.02f) << p.x << "," << p.yFromBottom;
        EXPECT_NEAR(c.b, p.expected.b, 0.02f) << p.x << "," << p.yFromBottom;
    }
}

TEST(RenderDrawList, DrawsThatWouldChangeNoPixelAreLeftOut) {
    struct Case {
        const char* shader;
        const char* tint;
        Color color;
        int queue;  // -1: the shader's own
        bool drawn;
    };
    // What counts is how the draw blends. With alpha blending, an alpha of exactly 0 leaves the
    // target alone, while 0.01 must still be drawn. Additive drawing adds the tint scaled by its
    // alpha, so either a black tint or a zero alpha adds nothing, and one channel above zero is
    // enough to keep the draw.
    const Case cases[] = {
        {"UnlitTransparent", "_Color", {1, 1, 1, 0}, -1, false},
        {"UnlitTransparent", "_Color", {1, 1, 1, 0.01f}, -1, true},
        {"Unlit", "_Color", {1, 1, 1, 0}, -1, true},  // opaque: writes colour and depth
        {"Unlit",
         "_Color",
         {1, 1, 1, 0},
         render_queue::transparent,
         false},  // moved into a see-through queue
        {"Additive", "_TintColor", {0, 0, 0, 1}, -1, false},
        {"Additive", "_TintColor", {0.5f, 0.5f, 0.5f, 0}, -1, false},
        {"Additive", "_TintColor", {0.5f, 0, 0, 0.5f}, -1, true},
        {"Text", "_Color", {1, 1, 1, 0}, -1, false},
    };
    Mesh quad = BuildQuad({1.0f, 1.0f});
    for (const Case& c : cases) {
        Material material(c.shader);
        material.SetColor(c.tint, c.color);
        // A queue is set for cases that name one, since setting it replaces the shader's own.
        if (c.queue >= 0) material.SetRenderQueue(c.queue);
        DrawList list;
        list.Add(&quad, &material, Matrix4(1.0f), 1.0f);
        EXPECT_EQ(list.Size(), c.drawn ? 1u : 0u) << c.shader << " " << c.color.a;
    }
    // A colour that was never set must not be read as zero alpha, or materials left at their
    // defaults would vanish.
    Material defaults("UnlitTransparent");  // no colour set: the shader's default white
    DrawList list;
    list.Add(&quad, &defaults, Matrix4(1.0f), 1.0f);
    EXPECT_EQ(list.Size(), 1u);
}

}  // namespace
