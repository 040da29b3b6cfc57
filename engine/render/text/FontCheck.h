#pragma once
// FontCheck: looks over a TrueType font's tables before stb_truetype is handed them. The rasteriser trusts
// every offset and count it reads, so a font cut short or damaged would make it read outside the file, or
// ask for a bitmap of gigabytes. The check walks everything the rasteriser will read: the table directory,
// head, hhea, maxp, hmtx, loca, the cmap subtable it picks, kern, the pair adjustments of GPOS, and every
// glyph outline (points, flags, coordinates, the parts of compound glyphs), and refuses what does not fit.
#include <span>
#include <string>

namespace engine {

// Glyphs more complex than this are refused: drawing a distance field costs every pixel times every edge.
inline constexpr int kMaxFontGlyphPoints = 4000;

// Empty when stb_truetype may read the font (the first font of a collection) without leaving the bytes;
// otherwise what is wrong, e.g. "table glyf runs past the end of the file".
std::string CheckFont(std::span<const unsigned char> data);

}  // namespace engine
