#include "game/data/DataField.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace {

std::string_view TrimSpaces(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits from `pos`; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& pos) {
    size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos - start;
}

// A decimal number: optional sign, digits with at most one '.', optional exponent. No "inf", "nan" or hex.
bool IsDecimalNumber(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t digits = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        digits += SkipDigits(text, pos);
    }
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (SkipDigits(text, pos) == 0) return false;
    }
    return pos == text.size();
}

// Reads a checked decimal number; '.' is the decimal point whatever locale the process runs in.
bool ReadDouble(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes no '+'
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
#else
    // Standard libraries without floating-point from_chars (the web build's): a classic-locale stream.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail();
#endif
}

}  // namespace

std::optional<int> ParseDataInt(std::string_view text) {
    text = TrimSpaces(text);
    // from_chars takes a '-' but no '+'; a '+' must be followed by a digit.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseDataFloat(std::string_view text) {
    text = TrimSpaces(text);
    if (!IsDecimalNumber(text)) return std::nullopt;
    double value = 0.0;
    if (!ReadDouble(text, value) || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<int> ParseDataEnum(std::string_view text, std::span<const DataEnumerator> enumerators) {
    std::string_view trimmed = TrimSpaces(text);
    for (const DataEnumerator& e : enumerators) {
        if (e.name == trimmed) return e.value;
    }
    std::optional<int> number = ParseDataInt(trimmed);
    if (!number) return std::nullopt;
    for (const DataEnumerator& e : enumerators) {
        if (e.value == *number) return *number;
    }
    return std::nullopt;
}
