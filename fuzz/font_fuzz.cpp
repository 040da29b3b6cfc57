// Fuzz target for the font loader (libFuzzer). Any bytes are either refused with a reason, or load as a
// font whose glyphs for the game's characters are drawn into the atlas without the rasteriser leaving the
// bytes (AddressSanitizer watches every read) and land inside the atlas. Built and run by scripts/fuzz,
// outside the main build; seeded with the shipped UI font.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontCheck.h"
#include "fuzz/fuzz_check.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::vector<unsigned char> bytes(data, data + size);
    const bool passes = engine::CheckFont(bytes).empty();
    std::string error;
    std::unique_ptr<engine::Font> font = engine::Font::FromMemory(bytes, &error);
    if (!font) {
        Check(!error.empty());
        return 0;
    }
    Check(passes);
    const int atlas = font->Atlas()->Width();
    for (char32_t c : {U'A', U'g', U'7', U' ', U'%', U'关', U'卡', U'大', U'\uFFFD'}) {
        const engine::Glyph& glyph = font->GetGlyph(c);
        Check(std::isfinite(glyph.advance) && std::isfinite(font->Kerning(U'A', c)));
        if (glyph.drawn) {
            Check(glyph.atlasX >= 0 && glyph.atlasY >= 0 && glyph.width > 0 && glyph.height > 0);
            Check(glyph.atlasX + glyph.width <= atlas && glyph.atlasY + glyph.height <= atlas);
        }
    }
    return 0;
}
