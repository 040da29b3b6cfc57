// The languages of the game's texts: every language's table has every caption once, the UI font draws
// every one of them, the language follows a locale or a code, and the screens are built in the chosen
// language with no caption left without a text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/widgets/Label.h"
#include "game/cli/CommandLine.h"
#include "game/ui/lang/CaptionTable.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::InLanguage;

// Resumes two characters past each match, so slots do not overlap: "{} / {}" gives 2 and text
// without a slot gives 0.
int Placeholders(std::string_view text) {
    int n = 0;
    for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++n;
    return n;
}

// The English table is the reference. Keys that are unique, all known to English and equal in
// number must be the same set, so the size check at the end is enough to find a missing caption.
TEST(Languages, EveryTableHasEveryCaptionOnceWithItsNumberSlot) {
    // The transparent comparison lets a string view be looked up without making a string of it.
    std::map<std::string, int, std::less<>> english;
    for (const CaptionText& c : EnglishCaptions()) {
        // emplace reports false in its second value when the key is already there, which is how a
        // duplicate shows up.
        EXPECT_TRUE(english.emplace(std::string(c.key), Placeholders(c.text)).second) << "twice: " << c.key;
        EXPECT_FALSE(c.text.empty()) << c.key;
    }
    for (Language language : AllLanguages()) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        std::set<std::string, std::less<>> keys;
        for (const CaptionText& c : CaptionTable(language)) {
            EXPECT_TRUE(keys.emplace(c.key).second) << "twice: " << c.key;
            EXPECT_FALSE(c.text.empty()) << c.key;
            auto it = english.find(c.key);
            // Has to stop the test here, because the next check reads through the iterator.
            ASSERT_NE(it, english.end()) << "not in the English table: " << c.key;
            EXPECT_EQ(Placeholders(c.text), it->second) << c.key << " has its number where English has it";
        }
        EXPECT_EQ(keys.size(), english.size()) << "a caption is missing";
    }
    // Samples the key constants used by the code against the table, including one from inside the
    // Smash array.
    for (std::string_view key : {Captions::Level, Captions::NewBest, Captions::Smash[8], Captions::AdSkip})
        EXPECT_TRUE(english.count(key)) << key;
}

TEST(Languages, TheUiFontDrawsEveryText) {
    std::string error;
    auto font =
        engine::Font::FromFile(std::string(RINGFALL_SOURCE_DIR) + "/assets/fonts/ringfall-ui.ttf", &error);
    ASSERT_NE(font, nullptr) << error;
    for (Language language : AllLanguages()) {
        for (const CaptionText& c : CaptionTable(language)) {
            // A new decoder for each text, so an unfinished sequence cannot carry over into the
            // next caption.
            engine::Utf8Decoder utf8;
            std::string missing;
            // Collects the missing glyphs instead of failing at the first, so one message lists
            // all that a caption needs.
            auto check = [&](char32_t cp) {
                if (!font->HasGlyph(cp)) missing += " U+" + std::to_string(static_cast<unsigned>(cp));
            };
            utf8.Feed(c.text, check);
            // Flushes what the decoder still holds at the end of the text, so a cut-off last
            // character is checked too.
            utf8.Finish(check);
            EXPECT_TRUE(missing.empty()) << LanguageCode(language) << " " << c.key << ":" << missing
                                         << " (add them to tools/font/chars.txt and cut the font again)";
        }
    }
}

// A locale that is not Chinese, even an empty one, falls back to English, while a language code
// must match exactly: "ZH" and "de" give no language at all. "zu_ZA" guards against a match on the
// first letter alone.
TEST(Languages, TheLanguageFollowsTheLocaleAndTheCodes) {
    struct Case {
        const char* locale;
        Language language;
    } cases[] = {{"zh_CN.UTF-8", Language::Chinese}, {"zh_TW", Language::Chinese},
                 {"zh-Hant-TW", Language::Chinese},  {"zh", Language::Chinese},
                 {"en_GB.UTF-8", Language::English}, {"fr_FR", Language::English},
                 {"C.UTF-8", Language::English},     {"", Language::English},
                 {"POSIX", Language::English},       {"zu_ZA", Language::English}};
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(ParseLanguageCode("zh"), Language::Chinese);
    EXPECT_EQ(ParseLanguageCode("en"), Language::English);
    EXPECT_EQ(ParseLanguageCode("de"), std::nullopt);
    EXPECT_EQ(ParseLanguageCode("ZH"), std::nullopt);
    // The command line offers exactly the languages the game has.
    std::vector<std::string_view> codes;
    for (Language language : AllLanguages()) codes.push_back(LanguageCode(language));
    // Compares whole vectors, so the command line must list the codes in the same order as the
    // game, not just the same ones.
    EXPECT_EQ(codes, std::vector<std::string_view>(std::begin(AppOptions::kLanguageCodes),
                                                   std::end(AppOptions::kLanguageCodes)));
}

TEST(Languages, TextsComeInTheChosenLanguageAndAMissingOneShowsItsKey) {
    EXPECT_EQ(Lang::Get(Captions::Level, 12), "LEVEL 12");
    EXPECT_EQ(Lang::Get(Captions::Progress, 56), "56% done");
    {
        // Chinese applies within this block. Both languages are asked for the same keys and
        // numbers, so the differences come from the tables alone.
        InLanguage chinese(Language::Chinese);
        EXPECT_EQ(Lang::Get(Captions::Level, 12), "关卡 12");
        EXPECT_EQ(Lang::Get(Captions::Best, 40), "最大:40");
        EXPECT_EQ(Lang::Get(Captions::BestSpaced, 40), "最高 : 40");
        EXPECT_EQ(Lang::Get(Captions::Progress, 56), "56% 完成度");
    }
    // Opened before the first lookup of the unknown key, since the second lookup of it adds no
    // line.
    engine::LogCapture log;
    EXPECT_EQ(Lang::Get("no.such.caption"), "no.such.caption");
    // With no text there is no slot to fill, so the number is dropped and the bare key comes back.
    EXPECT_EQ(Lang::Get("no.such.caption", 3), "no.such.caption");
    ASSERT_EQ(log.Lines().size(), 1u) << "logged once";
    EXPECT_NE(log.Lines()[0].text.find("no.such.caption"), std::string::npos);
}

// The screens are built and opened in each language: every label they hold has a text of that language's
// table, never a key that no table has.
TEST(Languages, EveryScreenIsBuiltInTheChosenLanguage) {
    struct Case {
        Language language;
        const char* level;
        const char* restart;
    } cases[] = {{Language::English, "LEVEL 1", "Restart"}, {Language::Chinese, "关卡 1", "重新开始"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageCode(c.language)));
        // Set before the scene is built, because the labels take their texts while the screens are
        // made; the log capture also comes first, to catch messages from that time.
        InLanguage language(c.language);
        engine::LogCapture log;
        // Declared before the scene that uses it, so it is destroyed after it.
        engine::MemorySettingsStore store;
        screens_test::ScreensScene s(store);
        s.Frame();
        std::set<std::string> texts;
        // Gathers the labels of all screens under the root at once, which is how the fail screen's
        // button is found although the run has not failed.
        for (engine::Label* label : s.Find("UIRoot")->GetComponentsInChildren<engine::Label>(true))
            texts.insert(label->text);
        EXPECT_TRUE(texts.count(c.level)) << "the HUD's level";
        EXPECT_TRUE(texts.count(c.restart)) << "the fail screen's button";
        // Keys are the same in each language, so the English table serves as the list of keys for
        // both cases.
        for (const CaptionText& caption : EnglishCaptions())
            EXPECT_FALSE(texts.count(std::string(caption.key))) << "a key in place of its text";
        // A second net for the same mistake: a caption without a text also logs a line, even where
        // its label has changed since.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("no text for the caption"), std::string::npos) << line.text;
    }
}

}  // namespace
