/*
 * Converts option text to numbers, choice indexes and screen sizes, accepting a value only when
 * the whole text fits. The readers share one contract: on success they write the outputs and
 * return true, on failure they set `error` and leave the outputs as they were. ParseScreenSize
 * builds on ParseWholeNumber.
 */
#include "game/cli/OptionValues.h"

#include <charconv>

bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars still moves `end` past all the digits, so "99999999999999999999"
    // passes this test and gets the range message below, while "12x" stops at the 'x' and fails
    // here.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        error = "is not a whole number";
        return false;
    }
    if (ec == std::errc::result_out_of_range || value < min || value > max) {
        error = "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
        return false;
    }
    out = value;
    return true;
}

// from_chars takes no minus sign for an unsigned type, so "-1" is not a whole number here rather
// than out of range.
bool ParseUnsigned64(std::string_view text, uint64_t& out, std::string& error) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        error = "is not a whole number from 0 to 18446744073709551615";
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        error = "is out of range (0 to 18446744073709551615)";
        return false;
    }
    out = value;
    return true;
}

bool ParseChoice(std::string_view text, std::span<const std::string_view> choices, int& out,
                 std::string& error) {
    // The match is exact, including case, and the first of equal choices wins.
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    }
    error = "is not one of";
    for (size_t i = 0; i < choices.size(); ++i) {
        // Choices "en" and "zh" give "is not one of en or zh"; a third would add a comma after the
        // first.
        error += (i == 0 ? " " : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
    }
    return false;
}

bool ParseScreenSize(std::string_view text, int& width, int& height, std::string& error) {
    const size_t x = text.find('x');
    int64_t w = 0, h = 0;
    // The split is at the first 'x', so "10x20x30" fails on "20x30". The locals keep `width`
    // untouched when only the height is bad.
    if (x == std::string_view::npos || !ParseWholeNumber(text.substr(0, x), 1, 16384, w, error) ||
        !ParseWholeNumber(text.substr(x + 1), 1, 16384, h, error)) {
        error = "is not a screen size like 1080x2400 (each side 1 to 16384)";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
