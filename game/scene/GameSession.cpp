#include "game/scene/GameSession.h"

#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/core/ABTest.h"
#include "game/core/GameController.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/tower/PlatformPath.h"

GameSession::GameSession(engine::Scene& scene, const SwitchSettings& switches) {
    const engine::Services& services = scene.services();
    Prefs::Bind(services.settings);
    if (services.resources) DataManager::SetResources(*services.resources);
    ABTest::ResetForNewLaunch();
    ApplySwitchSettings(switches);
    GameController::ResetStaticState();
    // The piece listings are kept for a launch: a new game may have another theme, so other roots.
    PlatformPath::ResetForNewLaunch();
}

GameSession::~GameSession() {
    Prefs::Bind(nullptr);
}
