/*
 * Encodes a sorted map of int, float and string settings as lines of text and decodes it strictly.
 * The encoder writes a header with the version, one typed line per entry, then an end line with
 * the entry count and a CRC-32 of all bytes before it. The decoder checks header, last newline,
 * end line and checksum in that order before it parses an entry, and gives either all entries or
 * an error text. Writer and reader helpers form pairs, such as AppendEscaped with Unescape and
 * FloatText with ReadFloat, so a change to one needs its partner changed too.
 */
#include "engine/io/SettingsFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace engine {

// The stamp is 16 characters plus the terminator, well inside the buffer. Its fields have fixed
// widths from year to second, so stamps sort by time as plain text.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

namespace {

// Entry n is the CRC remainder of the single byte n, worked out one bit at a time from the low
// end. For n = 128, seven shifts bring the set bit down to 1 and the eighth step leaves
// 0xedb88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

const char kHexDigits[] = "0123456789abcdef";

// std::bit_cast is missing from the browser build's library.
uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Relies on the variant's order of int, float, string, as NumberText and SameSettingsValue do.
// ParseEntry accepts just these three letters.
char TypeLetter(const SettingsValue& value) {
    switch (value.index()) {
        case 0:
            return 'i';
        case 1:
            return 'f';
        default:
            return 's';
    }
}

// A number's text in a fixed buffer: the longest float, "-1.17549435e-38", and the longest int fit.
struct ShortText {
    char chars[32] = {};
    size_t size = 0;
    // The view points into this object, so on a temporary it lasts only to the end of the full
    // expression.
    std::string_view View() const { return {chars, size}; }
};

template <typename Int>
ShortText IntText(Int value) {
    ShortText text;
    auto [end, ec] = std::to_chars(text.chars, text.chars + sizeof text.chars, value);
    text.size = ec == std::errc() ? static_cast<size_t>(end - text.chars) : 0;
    return text;
}

// `value` as printf's "%.<precision>g" writes it, with '.' as the decimal point whatever the locale.
ShortText FloatTextAt(float value, int precision) {
    ShortText text;
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(text.chars, text.chars + sizeof text.chars, value,
                                   std::chars_format::general, precision);
    text.size = ec == std::errc() ? static_cast<size_t>(end - text.chars) : 0;
#else
    // A library without the floating-point conversions (the browser build's): the classic locale's
    // stream writes the same text.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(precision) << value;
    const std::string written = out.str();
    text.size = std::min(written.size(), sizeof text.chars);
    std::memcpy(text.chars, written.data(), text.size);
#endif
    return text;
}

// A decimal float, locale-free; nullopt unless the whole text is one number in range.
std::optional<float> ReadFloat(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    // The stream reader this replaced took a leading '+'; files written by hand may have one.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        // Too small for a float reads as zero, as it always has; too large is damage.
        double wide = 0.0;
        // The float conversion reports the same error for both ends of the range, so a double
        // tells them apart: "1e-50" is below 1 and becomes 0, while "1e50" is refused.
        auto [widePtr, wideEc] = std::from_chars(text.data(), end, wide, std::chars_format::general);
        if (wideEc == std::errc() && widePtr == end && std::abs(wide) < 1.0) return static_cast<float>(wide);
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
#else
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;
    // Anything left after the number refuses the text. fail() must be asked before peek(), since
    // peek() on a stream already at its end sets the fail bit and would refuse a good number.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
#endif
}

// The shortest text that reads back to the same float: 0.1 stays "0.1" rather than "0.100000001", and
// starting at the number of whole digits keeps 10 as "10" rather than "1e+01".
ShortText FloatText(float value) {
    ShortText text;
    auto put = [&text](std::string_view word) {
        text.size = word.size();
        std::memcpy(text.chars, word.data(), word.size());
        return text;
    };
    if (std::isnan(value)) return put("nan");
    if (std::isinf(value)) return put(value > 0 ? "inf" : "-inf");
    const int maxPrecision = std::numeric_limits<float>::max_digits10;
    const float whole = std::abs(value);
    const int wholeDigits = whole >= 1.0f ? static_cast<int>(std::floor(std::log10(whole))) + 1 : 1;
    // The start is capped at max_digits10, the precision at which every float reads back exactly,
    // so the last pass always succeeds. For 1e10 there are 11 whole digits, the cap makes it 9,
    // and the text is "1e+10".
    for (int precision = std::min(wholeDigits, maxPrecision); precision <= maxPrecision; ++precision) {
        text = FloatTextAt(value, precision);
        auto back = ReadFloat(text.View());
        // Comparing bits keeps the sign of zero, which == would ignore.
        if (back && FloatBits(*back) == FloatBits(value)) break;
    }
    return text;
}

// An int or a float value's text.
ShortText NumberText(const SettingsValue& value) {
    return value.index() == 0 ? IntText(std::get<int>(value)) : FloatText(std::get<float>(value));
}

// Escaping line breaks keeps an entry on one line. '=' is escaped only in keys, "a=b" becoming
// "a\x3db", because ParseEntry splits at the first one and a value may then hold more. Bytes from
// 0x80 up pass unchanged, so UTF-8 text stays readable.
void AppendEscaped(std::string& out, std::string_view text, bool isKey) {
    for (char ch : text) {
        unsigned char byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += "\\\\";
                // continue moves on to the next character, while the default's break falls through
                // to the control byte test below.
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (byte < 0x20 || byte == 0x7f || (isKey && ch == '=')) {
            out += "\\x";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xf];
        } else {
            out += ch;
        }
    }
}

// Upper-case digits give -1, so they are refused both in escapes and in the checksum.
int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// Undoes AppendEscaped. Only the escapes the writer produces are accepted.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Both digits must lie inside the text: with "\x3d", i is 1 and i + 2 is 3, below
                // the size of 4; "\x3" has size 3 and is refused.
                if (i + 2 >= text.size()) return std::nullopt;
                int high = HexValue(text[i + 1]);
                int low = HexValue(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The whole text must be one number that fits Int. from_chars takes no leading space or '+', and a
// '-' only for signed types, so "-1" is refused as a count.
template <typename Int>
std::optional<Int> ParseDecimal(std::string_view text) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Any letter but 'i' and 'f' is read as a string; ParseEntry has already refused the rest.
std::optional<SettingsValue> ParseValue(char type, std::string_view text) {
    if (type == 'i') {
        auto value = ParseDecimal<int>(text);
        if (!value) return std::nullopt;
        return SettingsValue(*value);
    }
    if (type == 'f') {
        auto value = ParseSettingsFloat(text);
        if (!value) return std::nullopt;
        return SettingsValue(*value);
    }
    auto value = Unescape(text);
    if (!value) return std::nullopt;
    return SettingsValue(std::move(*value));
}

std::string LineError(size_t lineNumber, std::string_view what) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

// Parses "<type> <key>=<value>" into `entries`; returns an error text, empty on success.
std::string ParseEntry(std::string_view line, size_t lineNumber, SettingsEntries& entries) {
    // The length test guards the indexing after it. The shortest entry that parses is "s =", an
    // empty key with an empty string.
    if (line.size() < 3 || line[1] != ' ' || (line[0] != 'i' && line[0] != 'f' && line[0] != 's')) {
        return LineError(lineNumber, "not an entry");
    }
    size_t equals = line.find('=', 2);
    if (equals == std::string_view::npos) return LineError(lineNumber, "entry without '='");
    auto key = Unescape(line.substr(2, equals - 2));
    if (!key) return LineError(lineNumber, "bad escape in key");
    auto value = ParseValue(line[0], line.substr(equals + 1));
    if (!value) return LineError(lineNumber, "bad value");
    // Keys must rise strictly, as the encoder's walk over the map writes them. This refuses
    // repeats, and it makes the end of the map the right insertion hint.
    if (!entries.empty() && !(entries.rbegin()->first < *key)) {
        return LineError(lineNumber, "key out of order or repeated");
    }
    entries.emplace_hint(entries.end(), std::move(*key), std::move(*value));
    return {};
}

std::string HeaderLine() {
    return std::string(kSettingsFormatHeader) + " " + std::to_string(kSettingsFormatVersion);
}

// Checks the first line; returns an error text, empty when it names our format and version.
std::string CheckHeader(std::string_view line) {
    if (line == HeaderLine()) return {};
    std::string prefix = std::string(kSettingsFormatHeader) + " ";
    // substr throws when its start lies past the end, so a line shorter than the prefix is clamped
    // to an empty version.
    std::string_view version = line.substr(std::min(prefix.size(), line.size()));
    if (line.substr(0, prefix.size()) == prefix && ParseDecimal<int>(version)) {
        return "line 1: unsupported version \"" + std::string(version) + "\"";
    }
    return "line 1: not a settings file";
}

struct EndLine {
    size_t count = 0;
    uint32_t crc = 0;
};

std::optional<EndLine> ParseEndLine(std::string_view line) {
    if (line.substr(0, 4) != "end ") return std::nullopt;
    std::string_view rest = line.substr(4);
    size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    auto count = ParseDecimal<size_t>(rest.substr(0, space));
    std::string_view crcText = rest.substr(space + 1);
    // Exactly 8 lowercase digits: the writer's form, so an upper-cased digit is damage too.
    if (!count || crcText.size() != 8) return std::nullopt;
    EndLine end{*count, 0};
    for (char ch : crcText) {
        int digit = HexValue(ch);
        if (digit < 0) return std::nullopt;
        end.crc = end.crc << 4 | static_cast<uint32_t>(digit);
    }
    return end;
}

// Parses the entry lines of `body` (the text after the header line); returns an error text, empty on success.
std::string ParseEntries(std::string_view body, SettingsEntries& entries) {
    size_t lineNumber = 1;
    for (size_t start = 0; start < body.size();) {
        // Every line of the body must end in a newline, which DecodeSettings ensures by cutting it
        // right after one. Otherwise npos + 1 would wrap to 0 and send the loop back to the start.
        size_t newline = body.find('\n', start);
        std::string error = ParseEntry(body.substr(start, newline - start), ++lineNumber, entries);
        if (!error.empty()) return error;
        start = newline + 1;
    }
    return {};
}

}  // namespace

// The standard CRC-32: "123456789" gives 0xcbf43926 and empty input gives 0.
uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xffffffffu;
    for (char ch : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::string FormatSettingsFloat(float value) {
    return std::string(FloatText(value).View());
}

std::optional<float> ParseSettingsFloat(std::string_view text) {
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text.empty()) return std::nullopt;
    // This filter keeps out spellings the number readers might take themselves, such as
    // "infinity", "1E5" or leading spaces.
    for (char ch : text) {
        bool allowed = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e';
        if (!allowed) return std::nullopt;
    }
    return ReadFloat(text);
}

std::string SettingsValueText(const SettingsValue& value) {
    if (value.index() == 2) return std::get<std::string>(value);
    return std::string(NumberText(value).View());
}

// Types must match, so int 1 differs from float 1. Floats compare by bits: a NaN equals itself,
// and 0 differs from -0.
bool SameSettingsValue(const SettingsValue& a, const SettingsValue& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1) return FloatBits(std::get<float>(a)) == FloatBits(std::get<float>(b));
    return a == b;
}

std::string EncodeSettings(const SettingsEntries& entries) {
    std::string text;
    EncodeSettingsInto(entries, text);
    return text;
}

void EncodeSettingsInto(const SettingsEntries& entries, std::string& text) {
    text.clear();
    text += kSettingsFormatHeader;
    text += ' ';
    text += IntText(kSettingsFormatVersion).View();
    text += '\n';
    for (const auto& [key, value] : entries) {
        text += TypeLetter(value);
        text += ' ';
        AppendEscaped(text, key, true);
        text += '=';
        if (value.index() == 2) {
            AppendEscaped(text, std::get<std::string>(value), false);
        } else {
            text += NumberText(value).View();
        }
        text += '\n';
    }
    // Taken before the end line is added, so it covers the header and all entries with their
    // newlines, the same range DecodeSettings checks.
    uint32_t crc = Crc32(text);
    text += "end ";
    text += IntText(entries.size()).View();
    text += ' ';
    // Highest digit first, from shift 28 down to 0, so leading zeros are kept and there are always
    // the 8 digits ParseEndLine demands.
    for (int i = 0; i < 8; ++i) text += kHexDigits[(crc >> (28 - 4 * i)) & 0xf];
    text += '\n';
}

DecodedSettings DecodeSettings(std::string_view text) {
    if (text.empty()) return {std::nullopt, "empty file"};
    size_t headerEnd = text.find('\n');
    if (std::string error = CheckHeader(text.substr(0, headerEnd)); !error.empty())
        return {std::nullopt, error};
    if (text.back() != '\n') return {std::nullopt, "the last line is cut short"};
    // Starting at size - 2 skips the final newline and finds the one before the last line. If the
    // header is the only line, rfind gives npos and adding 1 makes 0, which the endStart test
    // catches.
    size_t endStart = text.rfind('\n', text.size() - 2) + 1;
    std::string_view endText = text.substr(endStart, text.size() - 1 - endStart);
    size_t endLineNumber = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    if (endStart == 0 || endText.substr(0, 4) != "end ") {
        return {std::nullopt, "no end line: the file was cut short or added to"};
    }
    auto end = ParseEndLine(endText);
    if (!end) return {std::nullopt, LineError(endLineNumber, "bad end line")};
    // Checked before the entries, so an error from ParseEntries means the text was written that
    // way, not damaged later.
    if (end->crc != Crc32(text.substr(0, endStart))) return {std::nullopt, "checksum mismatch"};
    SettingsEntries entries;
    std::string_view body = text.substr(headerEnd + 1, endStart - headerEnd - 1);
    if (std::string error = ParseEntries(body, entries); !error.empty()) return {std::nullopt, error};
    if (entries.size() != end->count) return {std::nullopt, LineError(endLineNumber, "entry count mismatch")};
    return {std::move(entries), {}};
}

}  // namespace engine
