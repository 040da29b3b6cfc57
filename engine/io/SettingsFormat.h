#pragma once
// SettingsFormat: the text form of a settings store's entries, as the file store writes it. Versioned and
// checksummed, so a file that was cut short, overwritten or edited is recognised as damaged.
//
//   ringfall-settings 1
//   s PlayerPrefs_BallData3=12 : True
//   i PlayerPrefs_CurrLevel=12
//   f PlayerPrefs_VolumeBg=0.75
//   end 3 b2926c11
//
// One entry per line: a type letter (i int, f float, s string), a space, the key, '=', the value. Entries are
// sorted by key, and a key appears once. The last line holds the entry count and the CRC-32 (as 8 lowercase
// hex digits) of every byte before it. Every line ends with '\n'; nothing follows the end line.
//
// Keys and values may hold any bytes, NUL included. On a line they are escaped: '\' as "\\", newline as
// "\n", carriage return as "\r", tab as "\t", other bytes below 0x20 and 0x7f as "\xHH", and in keys '='
// as "\x3d". Bytes from 0x80 up (UTF-8 text) stand as they are. Ints are decimal; floats are the shortest
// decimal that reads back to the same float, or "nan", "inf", "-inf".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The time now in UTC as "20190305T120000Z": a damaged store is set aside under a name with it.
std::string UtcStamp();

// A stored value: an int, a float or a text (index 0, 1, 2).
using SettingsValue = std::variant<int, float, std::string>;
// Every entry of a store, ordered by key; std::less<> lets callers look up by string_view.
using SettingsEntries = std::map<std::string, SettingsValue, std::less<>>;

inline constexpr std::string_view kSettingsFormatHeader = "ringfall-settings";
inline constexpr int kSettingsFormatVersion = 1;

// The value as text: decimal ints, shortest round-trip floats, texts as they are. Ints and floats fit a
// string's inline buffer, so formatting them allocates nothing.
std::string SettingsValueText(const SettingsValue& value);
// Same type and value; floats compare by their bits, so 0 and -0 differ and a NaN equals itself.
bool SameSettingsValue(const SettingsValue& a, const SettingsValue& b);
std::string FormatSettingsFloat(float value);
std::optional<float> ParseSettingsFloat(std::string_view text);

std::string EncodeSettings(const SettingsEntries& entries);
// The same text, written into `text` (its old contents replaced). A string reused from save to save keeps
// its capacity, so encoding then allocates only when the text outgrows every earlier one.
void EncodeSettingsInto(const SettingsEntries& entries, std::string& text);

struct DecodedSettings {
    std::optional<SettingsEntries> entries;  // none when the text is damaged
    std::string error;                       // why, with the line number where there is one
};
DecodedSettings DecodeSettings(std::string_view text);

// CRC-32 as in zip and PNG (reflected, polynomial 0xedb88320).
uint32_t Crc32(std::string_view bytes);

}  // namespace engine
