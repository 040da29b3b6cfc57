#pragma once
// GameSession: binds the game's static doors (the prefs, the host bridge, the tables' asset folder) to one
// scene's services for as long as it lives, with the launch's feature switches set. It begins with
// ResetProcessState, so every game starts from the static state of a new process, and unbinds the doors
// when it ends.
#include "game/core/SwitchSettings.h"

class Host;
namespace engine {
class Scene;
}

class GameSession {
public:
    // `host` answers through Platform; none: the fallback answers.
    explicit GameSession(engine::Scene& scene, const SwitchSettings& switches = {}, Host* host = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
};
