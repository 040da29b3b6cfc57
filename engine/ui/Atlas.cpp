/*
 * Turns the JSON index of a sprite sheet into an Atlas and answers name and texture coordinate
 * lookups on it. Load fetches the text and hands it to Parse, which checks the fields in turn and
 * gives up at the first bad one, so a caller gets a complete atlas or none. The reading helpers
 * signal failure by an empty optional or false, and error texts gain their sprite and source
 * prefixes on the way up. A loaded atlas is shared as const; only its record of missing names
 * still changes.
 */
#include "engine/ui/Atlas.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Far beyond any atlas image; keeps every sum of a rect's numbers inside an int.
constexpr int64_t kMaxPixels = 1 << 20;

// The integer `j` when it is one from 0 to kMaxPixels (negative too when `allowNegative`).
std::optional<int> PixelCount(const json& j, bool allowNegative = false) {
    if (!j.is_number_integer()) return std::nullopt;
    // The parser stores non-negative integers as unsigned. One above the int64_t range would turn
    // negative in the signed read below, so it is compared unsigned first: 18446744073709551615 is
    // refused here instead of passing as -1.
    if (j.is_number_unsigned()) {
        const uint64_t value = j.get<uint64_t>();
        if (value > static_cast<uint64_t>(kMaxPixels)) return std::nullopt;
        return static_cast<int>(value);
    }
    const int64_t value = j.get<int64_t>();
    if (value > kMaxPixels || value < (allowNegative ? -kMaxPixels : 0)) return std::nullopt;
    return static_cast<int>(value);
}

// Fills `out`, which must have room for `count` ints, from the list under `key`. A missing key
// counts as an error, so the caller tests for an optional one first. On failure `out` may be
// partly written.
bool ReadInts(const json& j, const char* key, int* out, size_t count, std::string& error) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != count) {
        error = std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " integers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        std::optional<int> value = PixelCount((*it)[i], true);
        if (!value) {
            error = std::string("\"") + key + "\" must hold integers from -" + std::to_string(kMaxPixels) +
                    " to " + std::to_string(kMaxPixels);
            return false;
        }
        out[i] = *value;
    }
    return true;
}

std::optional<AtlasSprite> ReadSprite(const json& j, int imageWidth, int imageHeight, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "a sprite without a name";
        return std::nullopt;
    }
    AtlasSprite s;
    s.name = j["name"].get<std::string>();
    int rect[4];
    int border[4] = {0, 0, 0, 0};
    if (!ReadInts(j, "rect", rect, 4, error) ||
        (j.contains("border") && !ReadInts(j, "border", border, 4, error))) {
        error = "sprite \"" + s.name + "\": " + error;
        return std::nullopt;
    }
    s.x = rect[0], s.y = rect[1], s.width = rect[2], s.height = rect[3];
    s.borderLeft = border[0], s.borderBottom = border[1], s.borderRight = border[2], s.borderTop = border[3];
    // Every number is within kMaxPixels of zero, so these sums cannot overflow.
    if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 || s.x + s.width > imageWidth ||
        s.y + s.height > imageHeight) {
        error = "sprite \"" + s.name + "\" lies outside the image";
        return std::nullopt;
    }
    // Opposite borders may meet but not overlap: on a sprite 20 wide, left 12 and right 8 fit, 12
    // and 9 do not.
    const bool bordersFit = s.borderLeft >= 0 && s.borderRight >= 0 && s.borderBottom >= 0 &&
                            s.borderTop >= 0 && s.borderLeft + s.borderRight <= s.width &&
                            s.borderBottom + s.borderTop <= s.height;
    if (!bordersFit) {
        error = "sprite \"" + s.name + "\" has borders larger than itself";
        return std::nullopt;
    }
    return s;
}

// The field "pixelsPerUnit": 1 when absent, else a positive number.
std::optional<float> ReadPixelsPerUnit(const json& j) {
    const auto it = j.find("pixelsPerUnit");
    if (it == j.end()) return 1.0f;
    if (!it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!(value > 0.0) || value > 1e6) return std::nullopt;
    return static_cast<float>(value);
}

// The field "bleed": 0 when absent, else a whole number of pixels up to kMaxBleed.
constexpr int kMaxBleed = 16;
std::optional<int> ReadBleed(const json& j) {
    const auto it = j.find("bleed");
    if (it == j.end()) return 0;
    if (!it->is_number_integer()) return std::nullopt;
    // An unsigned value too big for long long comes out negative here, so the range check refuses
    // it too.
    const auto value = it->get<long long>();
    if (value < 0 || value > kMaxBleed) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<Atlas> Atlas::Parse(std::string_view text, std::string_view source, std::string& error) {
    const std::string where(source);
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = where + ": not a JSON object";
        return std::nullopt;
    }
    Atlas atlas;
    // `j` is not const, so j[...] would insert a null for a missing key; contains() therefore
    // comes first.
    std::optional<int> width = j.contains("width") ? PixelCount(j["width"]) : std::nullopt;
    std::optional<int> height = j.contains("height") ? PixelCount(j["height"]) : std::nullopt;
    if (!j.contains("image") || !j["image"].is_string() || !width || !height) {
        error = where + ": needs \"image\", \"width\" and \"height\" (the size in pixels, up to " +
                std::to_string(kMaxPixels) + ")";
        return std::nullopt;
    }
    atlas.image_ = j["image"].get<std::string>();
    atlas.imagePath_ = atlas.image_;
    atlas.width_ = *width;
    atlas.height_ = *height;
    std::optional<float> pixelsPerUnit = ReadPixelsPerUnit(j);
    if (!pixelsPerUnit) {
        error = where + ": \"pixelsPerUnit\" must be a number above 0";
        return std::nullopt;
    }
    atlas.pixelsPerUnit_ = *pixelsPerUnit;
    std::optional<int> bleed = ReadBleed(j);
    if (!bleed) {
        error = where + ": \"bleed\" must be a whole number of pixels from 0 to " + std::to_string(kMaxBleed);
        return std::nullopt;
    }
    atlas.bleed_ = *bleed;
    // PixelCount lets 0 through, so it is caught here; Uv divides by both sizes.
    if (atlas.width_ <= 0 || atlas.height_ <= 0) {
        error = where + ": the image size must be positive";
        return std::nullopt;
    }
    if (!j.contains("sprites") || !j["sprites"].is_array()) {
        error = where + ": needs a list \"sprites\"";
        return std::nullopt;
    }
    for (const auto& item : j["sprites"]) {
        auto sprite = ReadSprite(item, atlas.width_, atlas.height_, error);
        if (!sprite) {
            error = where + ": " + error;
            return std::nullopt;
        }
        if (atlas.byName_.count(sprite->name)) {
            error = where + ": sprite \"" + sprite->name + "\" is listed twice";
            return std::nullopt;
        }
        // The size before push_back is the index the sprite is about to get. An index, unlike a
        // pointer, survives the vector's growth. The name is copied as the key before the sprite
        // is moved from.
        atlas.byName_[sprite->name] = atlas.sprites_.size();
        atlas.sprites_.push_back(std::move(*sprite));
    }
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::Load(const Resources& resources, std::string_view path) {
    // The index is the JSON file of that name: "UI/atlas" is UI/atlas.json, never the image beside it.
    std::string name(path);
    if (!name.ends_with(".json")) name += ".json";
    auto text = resources.LoadText(name);
    if (!text) {
        Log::Error("UI atlas " + name + ": file not found");
        return nullptr;
    }
    std::string error;
    auto file = resources.Find(name);
    auto atlas = Parse(*text, file ? file->string() : name, error);
    if (!atlas) {
        Log::Error("UI atlas " + error);
        return nullptr;
    }
    const size_t slash = name.rfind('/');
    // The image name is relative to the index: "UI/atlas.json" with image "atlas.png" gives
    // "UI/atlas.png". Without a slash, the bare name set by Parse stays.
    if (slash != std::string::npos) atlas->imagePath_ = name.substr(0, slash + 1) + atlas->image_;
    return std::make_shared<const Atlas>(std::move(*atlas));
}

// The pointer leads into sprites_, so it must not be used after the atlas is gone.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &sprites_[it->second];
}

const AtlasSprite* Atlas::FindToDraw(std::string_view name) const {
    if (const AtlasSprite* sprite = Find(name)) return sprite;
    // The `second` of emplace is true only when the name was new, which gives one warning per
    // name. An empty name that is not found returns null unlogged.
    if (!name.empty() && reported_.emplace(name).second)
        Log::Warning("atlas " + imagePath_ + ": no sprite '" + std::string(name) +
                     "'; the widget draws nothing");
    return nullptr;
}

Vector2 Atlas::Uv(const AtlasSprite& s, Vector2 part) const {
    // part.y counts up while v counts down, hence 1 - part.y: with y 100, height 50 and an image
    // 200 high, the sprite's top edge (part.y 1) is v 0.5 and its bottom edge 0.75.
    return {(static_cast<float>(s.x) + part.x * static_cast<float>(s.width)) / static_cast<float>(width_),
            (static_cast<float>(s.y) + (1.0f - part.y) * static_cast<float>(s.height)) /
                static_cast<float>(height_)};
}

}  // namespace engine
