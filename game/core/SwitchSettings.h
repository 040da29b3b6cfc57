#pragma once
// SwitchSettings: feature switches a launch sets to other values than the shipped ones, from the command
// line (`--switch NAME=true|false`) or the page address (`?switch=NAME:true,NAME:false`). They are checked
// when read, so a mistyped name or a value the game cannot play is refused before anything starts, and
// applied when the game's session begins (ABTest forgets them at every new launch).
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ABTest.h"

struct SwitchSetting {
    ABTest::Switch which = ABTest::Switch::IsEndlessEnable;
    bool value = false;
};
using SwitchSettings = std::vector<SwitchSetting>;

// One "NAME=true" as read, before its name is checked against the game's switches.
struct SwitchText {
    std::string name;
    bool value = false;
};
// Reads "NAME=true" or "NAME=false" (also with ':' in place of '='); false with a reason otherwise.
bool ParseSwitchSetting(std::string_view text, SwitchText& out, std::string& error);

// Appends `name` = `value`; false with a message naming every switch for an unknown name, or saying why a
// value cannot be played.
bool AddSwitchSetting(std::string_view name, bool value, SwitchSettings& out, std::string& error);
// The page's form, "NAME:true,NAME:false" (an empty text sets nothing).
bool ParseSwitchList(std::string_view text, SwitchSettings& out, std::string& error);
// Sets every switch for this launch; call after ABTest::ResetForNewLaunch.
void ApplySwitchSettings(const SwitchSettings& settings);
