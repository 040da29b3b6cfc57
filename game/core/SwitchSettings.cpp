/*
 * Turns switch texts into a list of checked settings and hands that list to ABTest.
 * ParseSwitchList cuts its text at commas and passes each piece through ParseSwitchSetting, then
 * AddSwitchSetting, so the syntax is judged before the name and value.
 */
#include "game/core/SwitchSettings.h"

bool ParseSwitchSetting(std::string_view text, SwitchText& out, std::string& error) {
    const size_t split = text.find_first_of("=:");
    const std::string_view value =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    // A split at 0 means an empty name. The value must match exactly, so "A=True" and "A= true"
    // are both refused.
    if (split == 0 || split == std::string_view::npos || (value != "true" && value != "false")) {
        error = "is not NAME=true or NAME=false";
        return false;
    }
    out.name = std::string(text.substr(0, split));
    out.value = value == "true";
    return true;
}

bool AddSwitchSetting(std::string_view name, bool value, SwitchSettings& out, std::string& error) {
    std::optional<ABTest::Switch> which = ABTest::FindSwitch(name);
    if (!which) {
        error = "unknown switch '" + std::string(name) + "' (the switches are " + ABTest::SwitchNames() + ")";
        return false;
    }
    const std::string refused = ABTest::RefusedValue(*which, value);
    if (!refused.empty()) {
        error = std::string(name) + "=" + (value ? "true" : "false") + " cannot be played: " + refused;
        return false;
    }
    out.push_back({*which, value});
    return true;
}

bool ParseSwitchList(std::string_view text, SwitchSettings& out, std::string& error) {
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        SwitchText setting;
        std::string why;  // the command line's wording; the page's form is told instead
        if (!ParseSwitchSetting(piece, setting, why)) {
            error = "'" + std::string(piece) + "' is not NAME:true or NAME:false";
            return false;
        }
        // Settings accepted before a failing piece stay in `out`.
        if (!AddSwitchSetting(setting.name, setting.value, out, error)) return false;
        // One trailing comma is accepted, since "A:true," leaves an empty text that ends the loop,
        // but "A:true,,B:true" fails on its empty middle piece.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return true;
}

void ApplySwitchSettings(const SwitchSettings& settings) {
    // List order matters: for a switch named twice, the later value is set last.
    for (const SwitchSetting& s : settings) {
        std::string ignored;  // every setting was checked when it was read
        ABTest::SetSwitch(s.which, s.value, ignored);
    }
}
