/*
 * Turns a caption key into text by trying the chosen language's table, then the English one, then
 * the key itself. The chosen language, the maps and the set of missing keys are function-local
 * statics shared by all callers. Entries are not removed, and std::map and std::set keep their
 * elements in place, so a reference from Get stays valid even after Use changes the language.
 */
#include "game/ui/lang/Lang.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/ui/lang/CaptionTable.h"

namespace {

using TextMap = std::map<std::string, std::string, std::less<>>;

// Each language's table as a map, made on first use.
const TextMap& Texts(Language language) {
    static std::map<Language, TextMap> maps;
    // try_emplace adds an empty map only for a language not seen before; made then says that it
    // still has to be filled.
    auto [it, made] = maps.try_emplace(language);
    if (made) {
        for (const CaptionText& c : CaptionTable(language)) it->second.emplace(c.key, c.text);
    }
    return it->second;
}

Language& Chosen() {
    static Language language = Language::English;
    return language;
}

// The keys no table has, kept so that each reads as itself and is logged once.
const std::string& Missing(std::string_view key) {
    static std::set<std::string, std::less<>> missing;
    auto it = missing.find(key);
    if (it != missing.end()) return *it;
    engine::Log::Error("no text for the caption '" + std::string(key) + "'");
    return *missing.emplace(key).first;
}

}  // namespace

void Lang::Use(Language language) {
    Chosen() = language;
}

Language Lang::Current() {
    return Chosen();
}

const std::string* Lang::Find(Language language, std::string_view key) {
    const TextMap& texts = Texts(language);
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

const std::string& Lang::Get(std::string_view key) {
    if (const std::string* text = Find(Chosen(), key)) return *text;
    if (const std::string* text = Find(Language::English, key)) return *text;
    return Missing(key);
}

std::string Lang::Get(std::string_view key, int value) {
    std::string text = Get(key);
    // Only the first "{}" is replaced; a text without one comes back unchanged.
    const size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}
