// Label text: colour markup and UTF-8 decoding of broken input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/text/Utf8.h"
#include "engine/ui/text/ColorMarkup.h"

using namespace engine;

namespace {

constexpr Color kBase{1, 1, 1, 0.5f};
constexpr Color kRed{1, 0, 0, 0.5f};  // [ff0000] keeps the base alpha
constexpr Color kGreen{0, 1, 0, 0.5f};

}  // namespace

TEST(RenderMarkup, ColourRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"[ff0000]red[-] after", {{"red", kRed}, {" after", kBase}}},
        {"关卡 [FF0000]12[-]", {{"关卡 ", kBase}, {"12", kRed}}},
        {"[ff0000]a[00ff00]b[-]c[-]d", {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"[ff000080]half", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        // A colour that ends where it started merges with its neighbours.
        {"a[ffffff]b[-]c", {{"abc", Color{1, 1, 1, 0.5f}}}},
        // More closes than opens: the extra ones are dropped.
        {"[-][-]x[-]", {{"x", kBase}}},
        // Not markup: shown as it stands.
        {"[abc] [12345g] [] [ff0000", {{"[abc] [12345g] [] [ff0000", kBase}}},
        {"+[ff0000]5", {{"+", kBase}, {"5", kRed}}},
        {"[[ff0000]x]", {{"[", kBase}, {"x]", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseColorMarkup(c.text, kBase), c.runs);
    }
    EXPECT_EQ(StripColorMarkup("最大:[ffcc00]120[-]"), "最大:120");
}

TEST(RenderMarkup, Utf8DecodesAndReplacesBrokenSequences) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string chars;
    };
    const char32_t R = kReplacementCharacter;
    const Case cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"chinese", "关卡 完成度", U"关卡 完成度"},
        {"four bytes", "\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"truncated at the end", "a\xE5\x85", {U'a', R}},
        {"interrupted",
         "\xE5"
         "a",
         {R, U'a'}},
        {"overlong",
         "\xC0\xAF"
         "\xE0\x80\xAF",
         {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"invalid lead",
         "\xFF"
         "x",
         {R, U'x'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.chars);
        // Fed a byte at a time, the decoder reads the pieces as one text.
        Utf8Decoder decoder;
        std::u32string fed;
        auto add = [&fed](char32_t ch) { fed.push_back(ch); };
        for (char b : c.bytes) decoder.Feed(std::string_view(&b, 1), add);
        decoder.Finish(add);
        EXPECT_EQ(fed, c.chars);
    }
}

// Colours nested deeper than the stack keeps in place come back in order as they close.
TEST(RenderMarkup, DeeplyNestedColoursCloseInOrder) {
    std::string text;
    std::vector<TextRun> runs;
    constexpr int kDepth = 12;
    auto level = [](int i) { return Color{i / 255.0f, 0, 0, 0.5f}; };
    auto hex = [](int i) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "[%02x0000]", i);
        return std::string(tag);
    };
    for (int i = 1; i <= kDepth; ++i) {
        text += hex(i) + static_cast<char>('a' + i);
        runs.push_back({std::string(1, static_cast<char>('a' + i)), level(i)});
    }
    for (int i = kDepth - 1; i >= 1; --i) {
        text += "[-]" + std::string(1, static_cast<char>('A' + i));
        runs.push_back({std::string(1, static_cast<char>('A' + i)), level(i)});
    }
    text += "[-]z";
    runs.push_back({"z", kBase});
    EXPECT_EQ(ParseColorMarkup(text, kBase), runs);
}
