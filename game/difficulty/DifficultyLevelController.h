#pragma once
// DifficultyLevelController: the player's difficulty segment, which builds the story tower in A/B group B.
// For now it only holds the segment: filled in with the adaptive difficulty.
#include "game/core/Singletons.h"

class DifficultyLevelController : public MSingleton<DifficultyLevelController> {
    ENGINE_COMPONENT(DifficultyLevelController)

    int currLevel = 1;
    int touchCount = 0;

    int CurrDifficultyLevel() const { return currLevel; }
};
