#pragma once
// GameSession: binds the game's static doors (the prefs, the tables' asset folder) to one scene's services
// for as long as it lives, and puts the static run state back to launch values, as a new process would,
// with the launch's feature switches set.
#include "game/core/SwitchSettings.h"

namespace engine {
class Scene;
}

class GameSession {
public:
    explicit GameSession(engine::Scene& scene, const SwitchSettings& switches = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
};
