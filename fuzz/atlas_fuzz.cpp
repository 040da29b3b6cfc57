// Fuzz target for the UI atlas index (libFuzzer). Any bytes are either refused with a message that names
// the file, or give an index whose every sprite lies inside the image with borders that fit; that index
// written back as JSON reads as the very same index. Built and run by scripts/fuzz, outside the main build.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui/Atlas.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz::Check;

bool SameSprite(const engine::AtlasSprite& a, const engine::AtlasSprite& b) {
    return a.name == b.name && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.borderLeft == b.borderLeft && a.borderBottom == b.borderBottom &&
           a.borderRight == b.borderRight && a.borderTop == b.borderTop;
}

std::string Written(const engine::Atlas& atlas) {
    nlohmann::json j = {{"image", atlas.image()},
                        {"width", atlas.width()},
                        {"height", atlas.height()},
                        {"pixelsPerUnit", atlas.pixelsPerUnit()},
                        {"sprites", nlohmann::json::array()}};
    for (const engine::AtlasSprite& s : atlas.sprites()) {
        j["sprites"].push_back({{"name", s.name},
                                {"rect", {s.x, s.y, s.width, s.height}},
                                {"border", {s.borderLeft, s.borderBottom, s.borderRight, s.borderTop}}});
    }
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<engine::Atlas> atlas = engine::Atlas::Parse(text, "fuzz.json", error);
    if (!atlas) {
        Check(error.rfind("fuzz.json: ", 0) == 0);
        return 0;
    }
    for (const engine::AtlasSprite& s : atlas->sprites()) {
        Check(s.x >= 0 && s.y >= 0 && s.width > 0 && s.height > 0);
        Check(s.width <= atlas->width() - s.x && s.height <= atlas->height() - s.y);
        Check(s.borderLeft >= 0 && s.borderRight >= 0 && s.borderLeft <= s.width - s.borderRight);
        Check(s.borderBottom >= 0 && s.borderTop >= 0 && s.borderBottom <= s.height - s.borderTop);
        Check(atlas->Find(s.name) == &s);
    }
    // Names that are not valid UTF-8 cannot be written back as they are; the rest must round-trip.
    const std::string again = Written(*atlas);
    if (again.find("\xEF\xBF\xBD") != std::string::npos) return 0;
    std::optional<engine::Atlas> reread = engine::Atlas::Parse(again, "again.json", error);
    Check(reread.has_value());
    Check(reread->width() == atlas->width() && reread->height() == atlas->height());
    Check(reread->pixelsPerUnit() == atlas->pixelsPerUnit() &&
          reread->sprites().size() == atlas->sprites().size());
    for (size_t i = 0; i < atlas->sprites().size(); ++i)
        Check(SameSprite(reread->sprites()[i], atlas->sprites()[i]));
    return 0;
}
