/*
 * Disables itself before any check, so its one pass is spent even when the skin stays or no
 * BallSelect exists.
 */
#include "game/theme/ThemeBallModel.h"

#include "game/ball/BallSelect.h"
#include "game/core/PlayerPrefsManger.h"

void ThemeBallModel::LateUpdate() {
    SetEnabled(false);
    const int chosen = PlayerPrefsManger::GetBallID();
    if (chosen != StartingSkin && chosen != pickedSkin && chosen != -1) return;
    if (BallSelect* select = BallSelect::InstanceOrNull()) select->SpawnModel(modelName);
}
