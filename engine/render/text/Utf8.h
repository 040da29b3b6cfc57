#pragma once
// UTF-8 decoding for text drawing. Broken input never stops a label: every malformed sequence (stray
// continuation bytes, truncated, overlong or surrogate forms, values past U+10FFFF) reads as U+FFFD.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
