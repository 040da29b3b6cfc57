#pragma once
// Value readers for the command line's setters. Each says what it expected in `error` ("is not a whole
// number"), which the option table prefixes with the option and the value given.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error);
bool ParseUnsigned64(std::string_view text, uint64_t& out, std::string& error);
// `text` must be one of `choices`; `out` gets its index.
bool ParseChoice(std::string_view text, std::span<const std::string_view> choices, int& out,
                 std::string& error);
// "WxH", each side 1 to 16384 pixels.
bool ParseScreenSize(std::string_view text, int& width, int& height, std::string& error);
