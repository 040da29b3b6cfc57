// The draw list the renderer consumes: sprite quads with atlas coordinates and inherited alpha, sliced
// and filled geometry, batching by atlas and clip, and label text runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/SpriteGeometry.h"
#include "ui_fixture.h"

namespace {

using engine::SpriteQuad;
using engine::UiDrawList;
using engine::UiRect;
using engine::Vector2;

// Builds small widget trees on the fixture's canvas and checks the vertices, batches and text runs
// that UiRoot::BuildDrawList writes for them. Sliced and filled shapes are also tested straight
// through SlicedQuads and FilledQuads, where Area adds up what the quads cover. The tests rely on
// a fixed corner order, with corner 0 at the bottom left and corner 2 at the top right, and on
// texture coordinates that count down from the top of the image. The last test drives a UiDrawList
// by itself to see what Clear leaves behind.
UiDrawList Build(const ui_test::Canvas& canvas) {
    UiDrawList list;
    canvas.root->BuildDrawList(list);
    return list;
}

// Area covered by quads (each split into its two triangles; repeated corners add nothing).
float Area(const engine::SpriteQuads& quads) {
    // Half the cross product of two edges; the absolute value makes the corner order irrelevant.
    // Overlapping quads are counted twice, so an overlap shows up as too large a sum.
    auto tri = [](Vector2 a, Vector2 b, Vector2 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    float sum = 0;
    for (const auto& q : quads) {
        sum += tri(q.position[0], q.position[1], q.position[2]) +
               tri(q.position[0], q.position[2], q.position[3]);
    }
    return sum;
}

TEST(UiDrawList, SpriteQuadCarriesAtlasCoordinatesPositionAndInheritedAlpha) {
    ui_test::Canvas canvas;
    auto* group = canvas.Add("group", {100, 50}, {0, 0});
    group->SetAlpha(0.5f);
    // The group's position adds to the sprite's: the centre is (110, 50), and half of 40 x 20 to
    // each side gives the corners (90, 40) and (130, 60).
    auto* s = canvas.Add<engine::Sprite>("button", {10, 0}, {40, 20}, 0, group->gameObject());
    s->spriteName = "btn_up";  // pixels 8..24 x 0..8 of the 64 x 64 image
    s->color = {1, 0.5f, 0.25f, 0.8f};

    const UiDrawList list = Build(canvas);
    ASSERT_EQ(list.QuadCount(), 1);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].atlas, canvas.root->atlas.get());
    const auto& v = list.vertices;
    EXPECT_EQ(v[0].position, Vector2(90, 40));          // bottom-left
    EXPECT_EQ(v[2].position, Vector2(130, 60));         // top-right
    EXPECT_EQ(v[0].uv, Vector2(8 / 64.0f, 8 / 64.0f));  // bottom-left is the lower row of the sprite
    EXPECT_EQ(v[2].uv, Vector2(24 / 64.0f, 0.0f));
    EXPECT_FLOAT_EQ(v[1].color.g, 0.5f);
    // The sprite's own 0.8 times the group's 0.5; the group's alpha leaves the colour channels
    // alone.
    EXPECT_FLOAT_EQ(v[1].color.a, 0.4f);
}

TEST(UiDrawList, NothingForMissingSpritesInvisibleWidgetsAndPlainWidgets) {
    ui_test::Canvas canvas;
    // Each widget has one reason to draw nothing: an unknown sprite, an alpha of 0 on a valid
    // sprite, and a plain Widget with no picture.
    canvas.Add<engine::Sprite>("unknown", {0, 0}, {10, 10})->spriteName = "no_such_sprite";
    auto* faded = canvas.Add<engine::Sprite>("faded", {0, 0}, {10, 10});
    faded->spriteName = "white";
    faded->SetAlpha(0.0f);
    canvas.Add("plain", {0, 0}, {10, 10});
    EXPECT_TRUE(Build(canvas).batches.empty());
}

TEST(UiDrawList, PixelPerfectUsesTheAtlasPixelsPerUnit) {
    ui_test::Canvas canvas;
    auto* s = canvas.Add<engine::Sprite>("icon", {0, 0}, {1, 1});
    s->spriteName = "panel";
    s->MakePixelPerfect();
    EXPECT_EQ(s->Size(), Vector2(16, 16));  // 32 pixels at 2 per unit
}

TEST(UiDrawList, SlicedSpriteKeepsItsBordersAndFillsTheMiddle) {
    ui_test::Canvas canvas;
    auto* s = canvas.Add<engine::Sprite>("panel", {0, 0}, {100, 60});
    s->spriteName = "panel";  // borders 8, 4, 8, 12 pixels = 4, 2, 4, 6 units
    s->type = engine::SpriteType::Sliced;
    const UiDrawList list = Build(canvas);
    // The cells run from the bottom left to the top right with four vertices each, so cell 8 is
    // the top-right one and its top-right corner is vertex 8 * 4 + 2 = 34.
    ASSERT_EQ(list.QuadCount(), 9);
    const auto& bottomLeft = list.vertices[0];
    const auto& corner = list.vertices[2];  // top-right of the bottom-left cell
    EXPECT_EQ(bottomLeft.position, Vector2(-50, -30));
    EXPECT_EQ(corner.position, Vector2(-46, -28));
    // The sprite covers image rows 16 to 48, and its bottom border is 4 pixels, so the corner lies
    // on row 44.
    EXPECT_EQ(corner.uv, Vector2(8 / 64.0f, (16 + 32 - 4) / 64.0f));
    const auto& topRight = list.vertices[8 * 4 + 2];
    EXPECT_EQ(topRight.position, Vector2(50, 30));
    EXPECT_EQ(topRight.uv, Vector2(32 / 64.0f, 16 / 64.0f));

    engine::SpriteQuads quads;  // smaller than its borders: the borders shrink, nothing overlaps
    // The borders need 4 + 4 units across and 2 + 6 up, twice the 4 x 4 rectangle. The third
    // argument gives the same borders as shares of the sprite: 8 / 32 = 0.25, 4 / 32 = 0.125 and
    // 12 / 32 = 0.375. An area of 16 means that the cells fill the rectangle exactly.
    engine::SlicedQuads({0, 0, 4, 4}, {4, 2, 4, 6}, {0.25f, 0.125f, 0.25f, 0.375f}, quads);
    EXPECT_NEAR(Area(quads), 16.0f, 1e-4f);
}

TEST(UiDrawList, FilledGeometryCoversTheFilledShare) {
    struct Case {
        engine::FillDirection direction;
        float amount;
        bool invert;
        float area;  // of a 100 x 50 rectangle
        int quads;
    };
    // An amount of 1.5 is held to 1, and 0 yields no quads at all. A radial fill uses one quad for
    // each quadrant it reaches, 50 x 25 = 1250 apiece. The sweep is stretched with the rectangle:
    // an eighth of a turn cuts its quadrant along the diagonal and covers 625, while a true 45
    // degree line would cover only 312.5.
    const Case cases[] = {
        {engine::FillDirection::Horizontal, 0.3f, false, 1500, 1},
        {engine::FillDirection::Horizontal, 0.3f, true, 1500, 1},
        {engine::FillDirection::Vertical, 0.5f, false, 2500, 1},
        {engine::FillDirection::Horizontal, 0.0f, false, 0, 0},
        {engine::FillDirection::Horizontal, 1.5f, false, 5000, 1},
        {engine::FillDirection::Radial360, 0.25f, false, 1250, 1},
        {engine::FillDirection::Radial360, 0.125f, false, 625, 1},
        {engine::FillDirection::Radial360, 0.75f, true, 3750, 3},
        {engine::FillDirection::Radial360, 1.0f, false, 5000, 4},
    };
    const UiRect rect{0, 0, 100, 50};
    for (const Case& c : cases) {
        engine::SpriteQuads quads;
        engine::FilledQuads(rect, c.direction, c.amount, c.invert, quads);
        EXPECT_EQ(quads.count, c.quads) << c.amount;
        EXPECT_NEAR(Area(quads), c.area, 1e-2f) << c.amount;
        for (const auto& q : quads) {
            for (int i = 0; i < 4; ++i) {
                // Points on the rectangle's edges have to count as inside, since a full fill
                // reaches x = 100 and y = 50.
                EXPECT_TRUE(rect.Contains(q.position[i]));
                // A fill of 0.3 ends at x = 30 with a texture share of 0.3; a squeezed texture
                // would have 1 there.
                EXPECT_NEAR(q.part[i].x, q.position[i].x / 100.0f,
                            1e-5f);  // the texture is cut, not squeezed
            }
        }
    }
    // The table above cannot tell which side is filled, because both directions cover 1500. Here
    // the normal fill has to start at x = 0 and the inverted one has to end at x = 100.
    engine::SpriteQuads left, right;
    engine::FilledQuads(rect, engine::FillDirection::Horizontal, 0.3f, false, left);
    engine::FilledQuads(rect, engine::FillDirection::Horizontal, 0.3f, true, right);
    EXPECT_FLOAT_EQ(left.quads[0].position[0].x, 0.0f);
    EXPECT_FLOAT_EQ(right.quads[0].position[1].x, 100.0f);
    engine::SpriteQuads clockwise;  // a quarter turn from twelve o'clock covers the top-right
    engine::FilledQuads(rect, engine::FillDirection::Radial360, 0.25f, false, clockwise);
    for (const auto& p : clockwise.quads[0].position) EXPECT_TRUE(p.x >= 50 && p.y >= 25);
}

TEST(UiDrawList, QuadsShareBatchesUntilAClipOrTextComesBetween) {
    ui_test::Canvas canvas;
    // Depths 0 to 2 with the same atlas and no clip join into one batch of 3 * 4 = 12 vertices.
    for (int i = 0; i < 3; ++i) canvas.Add<engine::Sprite>("s", {0, 0}, {10, 10}, i)->spriteName = "white";
    auto* label = canvas.Add<engine::Label>("label", {0, 0}, {1, 1}, 5);
    label->text = "hi";
    // Has the same atlas as the first three but lies above the label, so it needs a batch of its
    // own; joining the first would draw it under the text.
    canvas.Add<engine::Sprite>("after label", {0, 0}, {10, 10}, 6)->spriteName = "white";
    auto* window = canvas.Add<engine::Panel>("window", {0, 0}, {20, 20}, 0);
    window->clipping = true;
    // Depth 7 puts it last, and the clip comes from its parent panel, which adds no batch itself.
    // The clip is the panel's 20 x 20 area around the origin.
    canvas.Add<engine::Sprite>("clipped", {0, 0}, {10, 10}, 7, window->gameObject())->spriteName = "white";

    const UiDrawList list = Build(canvas);
    using Kind = engine::UiBatch::Kind;
    ASSERT_EQ(list.batches.size(), 4u);
    EXPECT_EQ(list.batches[0].kind, Kind::Sprites);
    EXPECT_EQ(list.batches[0].vertexCount, 12);
    EXPECT_EQ(list.batches[1].kind, Kind::Text);
    EXPECT_EQ(list.batches[2].vertexCount, 4);
    EXPECT_FALSE(list.batches[2].clipped);
    EXPECT_TRUE(list.batches[3].clipped);
    EXPECT_EQ(list.batches[3].clip, (UiRect{-10, -10, 10, 10}));
}

TEST(UiDrawList, LabelTextRunStartsWhereItsAlignmentSays) {
    struct Case {
        engine::LabelAlignment alignment;
        engine::Pivot pivot;
        Vector2 origin;  // label-space start of a 200 x 100 label holding one 40-unit line
    };
    // The origin is the top of the line, at its left end, middle or right end according to the
    // alignment. The pivot places the box and the text in it: with Center a 40-unit line runs from
    // 20 down to -20, and with Bottom it stands on y = 0 with its top at 40, its right end at 200
    // / 2 = 100.
    const Case cases[] = {
        {engine::LabelAlignment::Left, engine::Pivot::TopLeft, {0, 0}},
        {engine::LabelAlignment::Center, engine::Pivot::Center, {0, 20}},
        {engine::LabelAlignment::Right, engine::Pivot::Bottom, {100, 40}},
    };
    for (const Case& c : cases) {
        ui_test::Canvas canvas;
        auto* group = canvas.Add("group", {0, 0}, {0, 0});
        group->SetAlpha(0.5f);
        auto* label = canvas.Add<engine::Label>("label", {30, 40}, {1, 1}, 0, group->gameObject());
        label->text = "[ff0000]+9[-]";
        label->fontSize = 40;
        // Turned off so that the 200 x 100 box set next, and not the size of the text, decides the
        // alignment.
        label->autoSize = false;
        label->SetSize({200, 100});
        label->alignment = c.alignment;
        label->pivot = c.pivot;
        label->effect = engine::LabelEffect::Outline;
        label->effectColor = {0, 0, 0, 0.8f};

        const UiDrawList list = Build(canvas);
        ASSERT_EQ(list.Texts().size(), 1u);
        const auto& run = list.Texts()[0];
        // The colour marks stay in the run's text; the list does not resolve them.
        EXPECT_EQ(run.text, "[ff0000]+9[-]");
        EXPECT_EQ(run.origin, c.origin);
        EXPECT_EQ(run.size, Vector2(40, 40));
        EXPECT_FLOAT_EQ(run.color.a, 0.5f);
        // The group's alpha dims the outline as well: 0.8 * 0.5 = 0.4.
        EXPECT_FLOAT_EQ(run.effectColor.a, 0.4f);
        // Index 3 is the translation part of the matrix, here the label's own position, since its
        // group sits at the origin.
        EXPECT_FLOAT_EQ(run.toCanvas[3][0], 30.0f);
        EXPECT_FLOAT_EQ(run.toCanvas[3][1], 40.0f);
    }
}

// A list rebuilt every frame hands out its earlier runs again: each starts from the defaults with an
// empty text that keeps its storage, and only this frame's runs are listed.
TEST(UiDrawList, ARunGivenOutAgainAfterClearStartsFromTheDefaults) {
    UiDrawList list;
    const UiRect clip{-10, -10, 10, 10};
    engine::UiTextRun& first = list.AddText(&clip);
    // Long enough to need storage of its own in common string implementations, which gives the
    // capacity check below something to measure.
    first.text = "a text longer than a short string";
    first.fontSize = 60;
    first.effect = engine::LabelEffect::Outline;
    first.origin = {5, 5};
    first.toCanvas[3][0] = 7;
    // The second run makes the list hold two, so that Clear has to drop more than the one run
    // handed out again.
    list.AddText(nullptr).text = "second";
    ASSERT_EQ(list.Texts().size(), 2u);

    list.Clear();
    EXPECT_TRUE(list.Texts().empty());
    EXPECT_TRUE(list.batches.empty());
    // Asked for without a clip although the first run had one, so a clip left over from before
    // would show in the batch.
    engine::UiTextRun& again = list.AddText(nullptr);
    const engine::UiTextRun defaults;
    EXPECT_TRUE(again.text.empty());
    EXPECT_GE(again.text.capacity(), std::string("a text longer than a short string").size());
    EXPECT_EQ(again.fontSize, defaults.fontSize);
    EXPECT_EQ(again.effect, defaults.effect);
    EXPECT_EQ(again.origin, defaults.origin);
    EXPECT_EQ(again.toCanvas, defaults.toCanvas);
    ASSERT_EQ(list.Texts().size(), 1u);
    // The listed run has to be the very object that AddText returned, or values set through the
    // reference would not reach the list.
    EXPECT_EQ(&list.Texts()[0], &again);
    ASSERT_EQ(list.batches.size(), 1u);
    // The batch refers to its run by index, and the index has to start at 0 again after Clear.
    EXPECT_EQ(list.batches[0].text, 0);
    EXPECT_FALSE(list.batches[0].clipped);
}

}  // namespace
