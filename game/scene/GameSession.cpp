#include "game/scene/GameSession.h"

#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/scene/ProcessState.h"
#include "game/services/Platform.h"

GameSession::GameSession(engine::Scene& scene, const SwitchSettings& switches, Host* host) {
    ResetProcessState();
    const engine::Services& services = scene.services();
    Prefs::Bind(services.settings);
    Platform::Bind(host);
    if (services.resources) DataManager::SetResources(*services.resources);
    ApplySwitchSettings(switches);
}

GameSession::~GameSession() {
    // Only the doors: the scene may still hold objects that leave the bus as they go.
    Prefs::Bind(nullptr);
    Platform::Bind(nullptr);
}
