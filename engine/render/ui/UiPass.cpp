/*
 * Walks the draw list's batches in order and appends their vertices and draws to one frame, so
 * later batches paint over earlier ones. Sprite quads are copied as they stand, while text comes
 * from the layout cache in label units and is moved to the canvas here. The frame, the atlas
 * textures and the layouts stay in the pass between calls, so each Build overwrites the frame the
 * last one returned. EndFrame belongs after the frame's building, since it drops the layouts no
 * Build asked for.
 */
#include "engine/render/ui/UiPass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/ImageBleed.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextMesh.h"
#include "engine/render/ui/UiProjection.h"
#include "engine/ui/Atlas.h"

namespace engine {
namespace {

// The atlas image as a texture: rows in file order, so v = 0 is the image's top row as the atlas's uvs
// expect.
std::shared_ptr<Texture> ReadAtlasImage(const Atlas& atlas, const Resources* resources) {
    if (!resources) return nullptr;
    std::optional<std::filesystem::path> file = resources->Find(atlas.imagePath());
    std::optional<Image> image = file ? ReadPng(*file) : std::nullopt;
    if (!image) {
        Log::Error("UI atlas image " + atlas.imagePath() + " cannot be read; its sprites are not drawn");
        return nullptr;
    }
    // A different size is only warned about: the texture takes the image's own size, and uvs are
    // fractions of it.
    if (image->width != atlas.width() || image->height != atlas.height()) {
        Log::Warning("UI atlas image " + atlas.imagePath() + " is not the size its index gives");
    }
    // Works on the pixels in place, so it has to come before they are moved into the texture.
    BleedIntoClear(*image, atlas.bleed());
    // The decoded pixels become the texture's (8 MB for the game's atlas: no second copy).
    auto texture =
        std::make_shared<Texture>(image->width, image->height, TextureFormat::RGBA8, std::move(image->rgba));
    texture->name = atlas.imagePath();
    return texture;
}

}  // namespace

// A null result is kept in the map as well, so an unreadable image is not read or logged again.
// The map owns the texture and draws hold only the raw pointer, which makes a frame usable no
// longer than the pass.
const Texture* UiPass::AtlasTexture(const Atlas& atlas, const Resources* resources) {
    auto it = atlasImages_.find(atlas.imagePath());
    if (it == atlasImages_.end())
        it = atlasImages_.emplace(atlas.imagePath(), ReadAtlasImage(atlas, resources)).first;
    return it->second.get();
}

const UiFrame& UiPass::Build(const UiDrawList& list, Font* font, const Resources* resources, int width,
                             int height) {
    frame_.Clear();
    frame_.width = width;
    frame_.height = height;
    frame_.projection = UiCanvasProjection(list.canvasSize);
    for (const UiBatch& batch : list.batches) {
        UiDraw draw;
        if (batch.clipped) {
            draw.scissor = true;
            draw.scissorRect = UiClipToPixels(batch.clip, list.canvasSize, width, height);
            // Leaving before any vertices are added keeps the frame free of quads that no draw
            // refers to.
            if (draw.scissorRect.Empty()) continue;  // clipped away entirely
        }
        if (batch.kind == UiBatch::Kind::Sprites) {
            if (!batch.atlas || batch.vertexCount <= 0) continue;
            draw.texture = AtlasTexture(*batch.atlas, resources);
            if (draw.texture) AddSprites(list, batch, draw);
        } else if (font && batch.text >= 0 && batch.text < static_cast<int>(list.Texts().size())) {
            AddText(list.Texts()[static_cast<size_t>(batch.text)], *font, draw);
        }
    }
    return frame_;
}

// The batch's firstVertex counts in the list's vertices and the draw's in the frame's, which also
// holds text quads and lacks skipped batches. A batch at 40 in the list that comes when the frame
// holds 24 vertices gets firstVertex 24.
void UiPass::AddSprites(const UiDrawList& list, const UiBatch& batch, UiDraw draw) {
    draw.firstVertex = static_cast<int>(frame_.vertices.size());
    draw.vertexCount = batch.vertexCount;
    auto first = list.vertices.begin() + batch.firstVertex;
    frame_.vertices.insert(frame_.vertices.end(), first, first + batch.vertexCount);
    frame_.draws.push_back(draw);
}

// The offset is added before the label's matrix is applied, so a shadow turns and scales with its
// label. A recolour replaces markup colours too and brings its own alpha; otherwise the opaque
// layout colour is faded by the run's alpha.
void UiPass::AddGlyphs(const Mesh& glyphs, const UiTextRun& run, Vector2 offset, const Color* recolour) {
    for (const Vertex& v : glyphs.vertices) {
        const Vector2 local = run.origin + offset + Vector2(v.position.x, v.position.y);
        const Vector4 canvas = run.toCanvas * Vector4(local, 0.0f, 1.0f);
        Color color = recolour ? *recolour : Color{v.color.r, v.color.g, v.color.b, v.color.a * run.color.a};
        frame_.vertices.push_back({{canvas.x, canvas.y}, v.uv, color});
    }
}

void UiPass::AddText(const UiTextRun& run, Font& font, UiDraw draw) {
    const Mesh& glyphs = texts_.Layout(font, run);
    // Text without drawn glyphs adds no draw, so a draw made here has at least one quad.
    if (glyphs.vertices.empty()) return;
    draw.texture = font.Atlas().get();
    draw.distanceField = true;
    draw.firstVertex = static_cast<int>(frame_.vertices.size());
    // Shadow quads go into the same draw ahead of the text's own, which puts them underneath: five
    // glyphs with a shadow make 40 vertices.
    if (run.effect == LabelEffect::Shadow) {
        // Down and to the right of the text, as the effect distance says (label units, y up).
        AddGlyphs(glyphs, run, {run.effectDistance.x, -run.effectDistance.y}, &run.effectColor);
    } else if (run.effect == LabelEffect::Outline) {
        draw.outlineColor = run.effectColor;
        // The distance field takes a single width, so the larger of the two distances counts: (1,
        // 2) gives an outline of 2 label units.
        const float width = std::max(run.effectDistance.x, run.effectDistance.y);
        draw.outlineWidth = OutlineDistance(font, run.fontSize, width);
    }
    AddGlyphs(glyphs, run, {0.0f, 0.0f}, nullptr);
    draw.vertexCount = static_cast<int>(frame_.vertices.size()) - draw.firstVertex;
    frame_.draws.push_back(draw);
}

}  // namespace engine
