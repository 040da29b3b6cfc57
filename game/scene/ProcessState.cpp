/*
 * Puts the process-wide state back by calling each owner's own reset where it has one and writing
 * the HUD fields and pool table directly.
 */
#include "game/scene/ProcessState.h"

#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/pool/PoolManager.h"
#include "game/services/Platform.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/ui/GameUI.h"

void ResetProcessState() {
    GameController::ResetStaticState();
    PlatformManager::ResetStaticState();
    PlatformPath::ResetForNewLaunch();
    GameUI::currScore = 0;
    GameUI::isPressGameUIBtn = false;
    PoolManager::Pools.clear();
    ConstantVar::ResetResourcePaths();
    Messenger::RemoveAllListeners();
    ABTest::ResetForNewLaunch();
    // From here the prefs and the host are unbound, so both must be bound again before a game
    // relies on them.
    Prefs::Bind(nullptr);
    Platform::ResetForNewLaunch();
}
