/*
 * Converts languages to and from their codes and picks one from a locale. SystemLanguage passes
 * the first variable that has a value to LanguageOfLocale.
 */
#include "game/ui/lang/Language.h"

#include <array>
#include <cstdlib>

namespace {

// ParseLanguageCode searches this list, so a language left out of it cannot be chosen by code.
constexpr std::array<Language, 2> kLanguages = {Language::English, Language::Chinese};

}  // namespace

std::span<const Language> AllLanguages() {
    return kLanguages;
}

std::string_view LanguageCode(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

std::optional<Language> ParseLanguageCode(std::string_view code) {
    for (Language language : kLanguages) {
        if (LanguageCode(language) == code) return language;
    }
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    // The language is the part before the territory, the encoding and the modifier: "zh" of
    // "zh_CN.UTF-8@pinyin" or of "zh-Hant-TW".
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    return language == "zh" || language == "ZH" ? Language::Chinese : Language::English;
}

Language SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset: LC_ALL="" with LANG="zh_CN.UTF-8" gives Chinese. But
        // LC_ALL="C" ends the search with English, whatever LANG says.
        if (value && *value) return LanguageOfLocale(value);
    }
    return Language::English;
}
