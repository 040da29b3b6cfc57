#pragma once
// Language: the languages the game's texts come in, their codes ("en", "zh") for the command line and the
// page address, and the choice from a system locale or a browser language.
#include <optional>
#include <span>
#include <string_view>

enum class Language { English, Chinese };

// Every language, in the order the help and the error messages list them.
std::span<const Language> AllLanguages();
// "en" or "zh".
std::string_view LanguageCode(Language language);
// The language of a code as the command line and the page address give it ("en", "zh"); none for any
// other text.
std::optional<Language> ParseLanguageCode(std::string_view code);
// The language for a system locale ("zh_CN.UTF-8", "zh_TW") or a browser language tag ("zh-CN", "zh"):
// Chinese for a Chinese one, English for any other, and for none ("", "C", "POSIX").
Language LanguageOfLocale(std::string_view locale);
// The desktop's locale, as the C library reads it: LC_ALL, else LC_MESSAGES, else LANG.
Language SystemLanguage();
