#pragma once
// What the screens read from the rest of the game, in one place: the level's progress from the tower,
// the difficulty counters for the diagnostic line, and the sound switch.
#include <string>

// Share of the level's entries already passed, 0 to 1.
float LevelProgress();
// Pass events one ring makes beyond the first (the tower's trigger rings).
int TriggerPlatformCount();
// Difficulty segment, deaths and moves down in a row, as "S D C".
std::string DifficultyNumbers();
void PlayButtonSound();
bool IsSoundOn();
void ToggleSound();
