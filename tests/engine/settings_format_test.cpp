// The settings text form: what goes in comes back out, and a damaged text is never taken for a whole one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/io/SettingsFormat.h"

using engine::DecodeSettings;
using engine::EncodeSettings;
using engine::SettingsEntries;
using engine::SettingsValue;

namespace {

using namespace std::string_literals;

// Texts that break naive line or key=value formats, and the game's own texts.
const std::string kTrickyTexts[] = {
    ""s,
    " "s,
    "trailing space "s,
    "12 : True"s,
    "2019 : 3 : 5"s,
    "a=b=c"s,
    "="s,
    "line one\nline two"s,
    "\n"s,
    "windows\r\nline"s,
    "tab\there"s,
    "\"double\" and 'single' quotes"s,
    "back\\slash\\n (not a newline)"s,
    "\\x41 literal escape"s,
    "nul\0inside"s,
    "\0"s,
    "\x01\x1f\x7f control bytes"s,
    "关卡 "s,
    "最大:"s,
    "% 完成度"s,
    "emoji \xf0\x9f\x8e\xb5"s,
    "invalid utf-8 \xff\xfe\xc0"s,
    "i fake=entry\nend 0 00000000"s,
    "ringfall-settings 1"s,
    std::string(5000, 'x'),
};

// A failed decode is recorded with its reason but doesn't stop the test. The caller then gets an
// empty map instead of a read from an empty optional, so its own comparison fails too and adds the
// input to the report.
SettingsEntries RoundTrip(const SettingsEntries& entries) {
    engine::DecodedSettings decoded = DecodeSettings(EncodeSettings(entries));
    EXPECT_TRUE(decoded.entries.has_value()) << decoded.error;
    return decoded.entries.value_or(SettingsEntries{});
}

std::string Hex8(uint32_t value) {
    // Eight hex digits and the terminating null. Zero padding keeps the width fixed: 0x1234
    // becomes "00001234", while a bare "1234" is refused as a bad end line further down.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// A body (header and entry lines) closed with a correct end line, to reach the checks behind the checksum.
std::string Sealed(const std::string& body, size_t count) {
    // The checksum covers the header and entry lines with their newlines, but not the end line
    // itself. The count is passed in rather than worked out from the body, so that a case can seal
    // a text with a wrong count and a right checksum.
    return body + "end " + std::to_string(count) + " " + Hex8(engine::Crc32(body)) + "\n";
}

}  // namespace

TEST(SettingsFormat, TrickyTextsRoundTripAsValuesAndKeys) {
    for (const std::string& text : kTrickyTexts) {
        // Each text is tried on both sides of the '=': once as a value and once as a key holding
        // 7. The empty text therefore also tests the empty key.
        SettingsEntries entries{{"value", text}, {text, 7}};
        EXPECT_EQ(RoundTrip(entries), entries) << "text: " << text;
    }
}

TEST(SettingsFormat, EncodedTextHasOneLinePerEntryAndNoRawControlBytes) {
    SettingsEntries entries;
    // Numbered keys keep the texts apart, so a single encoding holds them all and the line count
    // below can expose a newline that slipped through.
    for (size_t i = 0; i < std::size(kTrickyTexts); ++i) entries["k" + std::to_string(i)] = kTrickyTexts[i];
    std::string text = EncodeSettings(entries);
    size_t lines = 0;
    for (char ch : text) {
        if (ch == '\n') ++lines;
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // bytes in the test below, hence the cast.
        unsigned char byte = static_cast<unsigned char>(ch);
        EXPECT_FALSE((byte < 0x20 && ch != '\n') || byte == 0x7f) << "raw byte " << int(byte);
    }
    // The two extra lines are the header and the end line. A raw newline inside a key or value
    // would push the count above this, and a missing final newline would leave it one short.
    EXPECT_EQ(lines, entries.size() + 2);
}

TEST(SettingsFormat, IntsRoundTrip) {
    // The two limits matter most: the lowest int has no positive counterpart, so a reader that
    // parsed the digits first and negated afterwards would overflow on it.
    for (int value : {0, 1, -1, 12, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SettingsEntries entries{{"n", value}};
        EXPECT_EQ(RoundTrip(entries), entries) << value;
    }
}

TEST(SettingsFormat, FloatsRoundTripBitForBit) {
    // The list covers both zeros, fractions with no exact binary form, 2^24 (where floats stop
    // holding each whole number), the ends of the normal range, the smallest denormal and both
    // infinities.
    const float cases[] = {0.0f,
                           -0.0f,
                           0.1f,
                           0.75f,
                           1.0f / 3.0f,
                           5.0f,
                           -123456.789f,
                           16777216.0f,
                           1e-30f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float value : cases) {
        SettingsEntries back = RoundTrip({{"f", value}});
        // The type is checked before std::get, which throws on another alternative. The count
        // comes first because operator[] would insert a missing key.
        ASSERT_TRUE(back.count("f") && std::holds_alternative<float>(back["f"])) << value;
        // The bits are compared because 0.0f == -0.0f holds, so a lost sign would go unnoticed
        // with a plain float comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(back["f"])), std::bit_cast<uint32_t>(value))
            << engine::FormatSettingsFloat(value);
    }
    // NaN is unequal even to itself and is kept out of the bit comparison above; the text form has
    // to bring back a NaN, not one particular bit pattern.
    SettingsEntries nan = RoundTrip({{"f", std::numeric_limits<float>::quiet_NaN()}});
    EXPECT_TRUE(std::isnan(std::get<float>(nan["f"])));
}

TEST(SettingsFormat, FloatsAreWrittenShort) {
    // The text is short but must still read back to the same float: 0.1f is really about
    // 0.10000000149, yet "0.1" is enough to find it again. Large round values go to exponent form,
    // as 3e9f does, and negative zero keeps its sign.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},     {0.75f, "0.75"}, {1.0f, "1"},       {5.0f, "5"},       {-0.0f, "-0"},
        {1e-30f, "1e-30"}, {10.0f, "10"},   {-250.0f, "-250"}, {123.5f, "123.5"}, {3e9f, "3e+09"}};
    for (auto [value, text] : cases) EXPECT_EQ(engine::FormatSettingsFloat(value), text);
}

// Float texts as a hand-edited file may hold them, and the reads they have always had.
TEST(SettingsFormat, FloatTextsReadAsBefore) {
    // An empty optional marks a text that must be refused. The two ends of the range differ: too
    // small a number reads as zero with its sign kept, while too large a one is refused. 3.5e38
    // lies just above the largest float, about 3.4028e38, but fits a double, so the limit has to
    // be that of float.
    const std::pair<const char*, std::optional<float>> cases[] = {{"0.75", 0.75f},
                                                                  {".5", 0.5f},
                                                                  {"5.", 5.0f},
                                                                  {"-.5", -0.5f},
                                                                  {"+1", 1.0f},
                                                                  {"1e+5", 1e5f},
                                                                  {"1e5", 1e5f},
                                                                  {"00012", 12.0f},
                                                                  {"1e-50", 0.0f},
                                                                  {"-1e-50", -0.0f},
                                                                  {"1e50", std::nullopt},
                                                                  {"3.5e38", std::nullopt},
                                                                  {"1e", std::nullopt},
                                                                  {"e1", std::nullopt},
                                                                  {"+-1", std::nullopt},
                                                                  {"--1", std::nullopt},
                                                                  {"1.5.2", std::nullopt},
                                                                  {"1,5", std::nullopt},
                                                                  {"0x10", std::nullopt},
                                                                  {"", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        std::optional<float> read = engine::ParseSettingsFloat(text);
        // This stops the test on a mismatch, so the dereference below is reached with a value
        // present. Comparing bits there tells the -0.0f expected for "-1e-50" from plain zero.
        ASSERT_EQ(read.has_value(), expected.has_value()) << '"' << text << '"';
        if (expected) {
            EXPECT_EQ(std::bit_cast<uint32_t>(*read), std::bit_cast<uint32_t>(*expected)) << text;
        }
    }
}

// A store saving over and over reuses its buffer, and a reused buffer gets the same text as a new one.
TEST(SettingsFormat, EncodingIntoAUsedBufferReplacesItsText) {
    // The old text is far longer than the new one, so appending to it or overwriting just its
    // start would leave x characters behind.
    std::string text(5000, 'x');
    SettingsEntries entries{{"PlayerPrefs_CurrLevel", 12}, {"Rate_PlayTime", 61.25f}};
    engine::EncodeSettingsInto(entries, text);
    EXPECT_EQ(text, EncodeSettings(entries));
}

TEST(SettingsFormat, TypesSurvive) {
    // All three values are written as the text "1", so the type letter at the start of the line is
    // what tells them apart on reading.
    SettingsEntries entries{{"i", 1}, {"f", 1.0f}, {"s", "1"s}};
    SettingsEntries back = RoundTrip(entries);
    EXPECT_TRUE(std::holds_alternative<int>(back["i"]));
    EXPECT_TRUE(std::holds_alternative<float>(back["f"]));
    EXPECT_TRUE(std::holds_alternative<std::string>(back["s"]));
}

// Files written today must load in every later version of the game: this pins the text form.
TEST(SettingsFormat, TextFormIsStable) {
    SettingsEntries entries{{"PlayerPrefs_CurrLevel", 12},
                            {"PlayerPrefs_VolumeBg", 0.75f},
                            {"PlayerPrefs_BallData3", "12 : True"s},
                            {"a=b", "x\ny"s}};
    // Lines are ordered by key bytes, not by the order of insertion, which puts capitals before
    // the lowercase 'a'. The '=' inside the key is written as \x3d, so it can't be taken for the
    // one that separates key and value, and the newline in the value becomes a backslash and an n.
    const std::string body =
        "ringfall-settings 1\n"
        "s PlayerPrefs_BallData3=12 : True\n"
        "i PlayerPrefs_CurrLevel=12\n"
        "f PlayerPrefs_VolumeBg=0.75\n"
        "s a\\x3db=x\\ny\n";
    EXPECT_EQ(EncodeSettings(entries), Sealed(body, 4));
    EXPECT_EQ(engine::Crc32("123456789"), 0xcbf43926u);  // the standard CRC-32 check value

    // Here the end line is spelled out. The check above computes its checksum with engine::Crc32,
    // so a change to what the end line holds could alter both sides alike; these fixed digits
    // would catch it.
    const std::string documented =
        "ringfall-settings 1\n"
        "s PlayerPrefs_BallData3=12 : True\n"
        "i PlayerPrefs_CurrLevel=12\n"
        "f PlayerPrefs_VolumeBg=0.75\n"
        "end 3 b2926c11\n";
    // Leaves the three entries that the text above counts in its end line.
    entries.erase("a=b");
    EXPECT_EQ(EncodeSettings(entries), documented);
}

TEST(SettingsFormat, EveryCutOfAWholeTextIsRejected) {
    std::string text = EncodeSettings({{"level", 3}, {"name", "关卡\n= 2"s}, {"volume", 0.5f}});
    // The longest cut drops just the final newline, and even that must be refused. The full length
    // is left out, since the whole text is valid.
    for (size_t length = 0; length < text.size(); ++length) {
        EXPECT_FALSE(DecodeSettings(text.substr(0, length)).entries) << "cut at " << length;
    }
}

TEST(SettingsFormat, EveryChangedByteIsRejected) {
    std::string text = EncodeSettings({{"level", 3}, {"name", "关卡\n= 2"s}, {"volume", 0.5f}});
    for (size_t at = 0; at < text.size(); ++at) {
        // The flips change the lowest bit, the bit that separates upper from lower case, and the
        // top bit. The second turns a hex digit b into B, so a checksum in capitals doesn't count
        // as the same text. No flip is zero, so each damaged text really differs.
        for (char flip : {'\x01', '\x20', '\x80'}) {
            std::string damaged = text;
            damaged[at] ^= flip;
            EXPECT_FALSE(DecodeSettings(damaged).entries) << "byte " << at << " ^ " << int(flip);
        }
    }
}

TEST(SettingsFormat, DamagedTextsAreRejectedWithAReason) {
    const std::string header = "ringfall-settings 1\n";
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty file"},
        {"garbage", "\x89PNG\r\n\x1a\n binary junk", "not a settings file"},
        {"header only", header, "cut short"},
        {"no final newline", header + "end 0 " + Hex8(engine::Crc32(header)), "cut short"},
        {"newer version", Sealed("ringfall-settings 2\n", 0), "unsupported version \"2\""},
        {"other header", Sealed("settings 1\n", 0), "not a settings file"},
        {"bad checksum", header + "end 0 00000000\n", "checksum mismatch"},
        {"short checksum", header + "end 0 1234\n", "line 2: bad end line"},
        {"data after end", Sealed(header, 0) + "i x=1\n", "no end line"},
        {"count mismatch", Sealed(header + "i a=1\n", 2), "line 3: entry count mismatch"},
        {"unknown type", Sealed(header + "b a=1\n", 1), "line 2: not an entry"},
        {"no equals", Sealed(header + "i a1\n", 1), "line 2: entry without '='"},
        {"bad int", Sealed(header + "i a=12x\n", 1), "line 2: bad value"},
        {"int too big", Sealed(header + "i a=99999999999\n", 1), "line 2: bad value"},
        {"empty int", Sealed(header + "i a=\n", 1), "line 2: bad value"},
        {"bad float", Sealed(header + "f a=0,5\n", 1), "line 2: bad value"},
        {"unknown escape", Sealed(header + "s a=\\q\n", 1), "line 2: bad value"},
        {"short hex escape", Sealed(header + "s a=\\x4\n", 1), "line 2: bad value"},
        {"escape at end", Sealed(header + "s a=\\\n", 1), "line 2: bad value"},
        {"bad key escape", Sealed(header + "s \\z=1\n", 1), "line 2: bad escape in key"},
        {"repeated key", Sealed(header + "i a=1\ni a=2\n", 2), "line 3: key out of order or repeated"},
        {"keys out of order", Sealed(header + "i b=1\ni a=2\n", 2), "line 3: key out of order or repeated"},
        {"windows line ends", Sealed("ringfall-settings 1\r\n", 0), "not a settings file"},
    };
    for (const auto& c : cases) {
        engine::DecodedSettings decoded = DecodeSettings(c.text);
        EXPECT_FALSE(decoded.entries) << c.name;
        // Matching a part of the message leaves the decoder free to add detail around the reason.
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.name << ": " << decoded.error;
    }
}

TEST(SettingsFormat, AnEmptyStoreIsAWholeText) {
    engine::DecodedSettings decoded = DecodeSettings(EncodeSettings({}));
    // A present but empty map means a whole text without entries, while an absent one means a
    // refused text. Callers can tell a new store from a damaged file by this.
    ASSERT_TRUE(decoded.entries) << decoded.error;
    EXPECT_TRUE(decoded.entries->empty());
}
