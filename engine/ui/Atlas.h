#pragma once
// Atlas: the index of the UI's sprite sheet: where each named sprite lies in the one atlas image, and the
// borders that stay unscaled when a sprite is drawn sliced. The image itself is the renderer's business;
// the UI only needs the index to build its draw list.
//
// The index is a JSON file beside the image:
//   { "image": "atlas.png", "width": 1024, "height": 1024, "pixelsPerUnit": 2,
//     "sprites": [ { "name": "btn_round", "rect": [x, y, w, h], "border": [left, bottom, right, top] } ] }
// Rects are in image pixels from the top-left corner of the image (the first row of the PNG file).
// pixelsPerUnit says how many image pixels make one canvas unit, so a sprite drawn "pixel perfect" is
// w / pixelsPerUnit units wide. An optional "bleed": N says that the image's see-through pixels carry no
// colour (a palette image made for the download): whoever draws it gives those within N pixels of a
// sprite the sprite's colour first (engine/render/ImageBleed.h), as the drawing tool did for the full image.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NameHash.h"

namespace engine {

class Resources;

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

class Atlas {
public:
    // Parses an index; none, with `error` naming `source` and the field, when the file is damaged, a
    // number is not one or beyond 2^20 pixels, or a sprite lies outside the image.
    static std::optional<Atlas> Parse(std::string_view json, std::string_view source, std::string& error);
    // Reads the index at a resource path ("UI/atlas" reads UI/atlas.json); logs an error naming the file
    // and gives none when it is missing or damaged.
    static std::shared_ptr<const Atlas> Load(const Resources& resources, std::string_view path);

    const std::string& image() const { return image_; }
    // The image's resource path with its extension ("UI/atlas.png"): beside the index it was loaded
    // from, or just the image's name for an index parsed from a text.
    const std::string& imagePath() const { return imagePath_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Pixels of colour to bleed into the image's see-through pixels after reading it; 0 when it has them.
    int bleed() const { return bleed_; }

    // The sprite with this name, or none.
    const AtlasSprite* Find(std::string_view name) const;
    // The same for a sprite about to be drawn: a name the atlas lacks is logged, once per name, so that a
    // widget drawing nothing for want of its sprite shows up in the log.
    const AtlasSprite* FindToDraw(std::string_view name) const;
    const std::vector<AtlasSprite>& sprites() const { return sprites_; }

    // Texture coordinate of a point of a sprite given as parts of its size, (0, 0) its bottom-left corner
    // and (1, 1) its top-right. u runs right and v down from the image's top row, as the file stores it.
    Vector2 Uv(const AtlasSprite& sprite, Vector2 part) const;

private:
    std::string image_;
    std::string imagePath_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 1.0f;
    int bleed_ = 0;
    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> byName_;  // found without a copy
    mutable std::set<std::string, std::less<>> reported_;  // missing names already logged
};

}  // namespace engine
