// Fuzz target for the settings file's text form (libFuzzer). The file is outside input: any bytes, as they
// are and sealed as a file's entry lines, must be either rejected with a reason or decoded into entries
// that encode to a text which decodes to the very same entries. The same bytes read as a float text must,
// when they read at all, be written back to a text that reads as the same float. Built and run by
// scripts/fuzz, outside the main build.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/SettingsFormat.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz::Check;

bool SameEntries(const engine::SettingsEntries& a, const engine::SettingsEntries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || !engine::SameSettingsValue(i->second, j->second)) return false;
    }
    return true;
}

// The bytes as the entry lines of a whole file, sealed with the right count and checksum, so the fuzzer
// reaches the entry parser without having to find a checksum.
std::string Sealed(std::string_view lines) {
    std::string text = "ringfall-settings 1\n";
    text += lines;
    if (text.back() != '\n') text += '\n';
    const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    char end[40];
    std::snprintf(end, sizeof end, "end %zu %08x\n", count, engine::Crc32(text));
    return text + end;
}

// A text that decodes must encode to a text that decodes to the same entries.
void CheckRoundTrip(std::string_view text) {
    engine::DecodedSettings decoded = engine::DecodeSettings(text);
    Check(decoded.entries.has_value() != !decoded.error.empty());
    if (!decoded.entries) return;
    std::string again;
    engine::EncodeSettingsInto(*decoded.entries, again);
    engine::DecodedSettings second = engine::DecodeSettings(again);
    Check(second.entries.has_value() && SameEntries(*decoded.entries, *second.entries));
}

void CheckFloatText(std::string_view text) {
    std::optional<float> value = engine::ParseSettingsFloat(text);
    if (!value) return;
    std::optional<float> back = engine::ParseSettingsFloat(engine::FormatSettingsFloat(*value));
    Check(back.has_value());
    Check(std::isnan(*value) ? std::isnan(*back) : engine::SameSettingsValue(*value, *back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(text);
    CheckRoundTrip(Sealed(text));
    CheckFloatText(text.substr(0, 40));
    return 0;
}
