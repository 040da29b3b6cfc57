// The continue after a death: a safe ring 15 units above the ring the ball died on, with four trigger rings
// between them, so every ring keeps its four triggers and the next pass is counted as usual.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolManager.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"

// Puts the tower back into a playable state by adding entries in front of the ring the ball died
// on, without changing currPlatformIndex. The drop effects are cleared first, while that ring is
// still the current one. In a story run BornReviveTriggerPlatform must insert its triggers before
// the safe ring goes in at the same index, so that the safe ring ends up first. In an endless run
// the safe ring simply goes to the front of platformsQueue.
void PlatformManager::Revive() {
    DespawnCurrPlatformDropEffect();
    const bool endless = GameController::CurrGameType() == GameType::Endless;
    engine::Transform* died = GetCurrPlatform();
    if (!died) {
        engine::Log::Warning("PlatformManager: a continue with no current ring; the tower stays as it is");
        return;
    }
    engine::Transform* revive = SpawnPlatformPiece(PlatformPath::GetFirstPlatformPath());
    if (!revive) return;
    if (revive->parent() != transform()) revive->SetParent(transform(), false);
    revive->SetRotation({1.0f, 0.0f, 0.0f, 0.0f});  // level, whatever the tower's turn
    revive->SetLocalScale({1.0f, 1.0f, 1.0f});
    revive->SetLocalPosition(died->localPosition() + engine::Vector3(0.0f, 15.0f, 0.0f));
    if (endless) {
        platformsQueue.insert(platformsQueue.begin(), engine::Ref<engine::Transform>(revive));
    } else {
        BornReviveTriggerPlatform(died, currPlatformIndex);
        if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->BornCylinder(revive, 15.0f);
        // With index 10, the safe ring lands at 10, the triggers at 11 to 14 and the old ring at
        // 15. Adding five entries keeps the modulo 5 test in BornNextPlatform in step.
        currPlatforms.insert(currPlatforms.begin() + currPlatformIndex,
                             engine::Ref<engine::GameObject>(revive->gameObject()));
        if (isFixedHeightCylinderNew) {
            if (const auto* segment = platformCylinderDic.Find(died)) {
                // The hidden segment is still in currCylinders, so ClearCylinders returns it; only
                // its link to the ring is dropped, and the taller gap gets a new segment under the
                // same key.
                if (*segment) (*segment)->gameObject()->SetActive(false);
                platformCylinderDic.erase(died);
            }
            BornStoryFixedHeightCylinderNew(died, CylinderHeightTypeNew::height150);
            if (musicBoxTrans) {
                musicBoxTrans->SetLocalPosition(revive->localPosition() + engine::Vector3(0.0f, 4.0f, 0.0f));
            }
        }
    }
    StopPositionTween(revive);
}

// Each trigger is inserted at the same index and pushes the earlier ones back. They are made at 3,
// 6, 9 and 12 above the ring, so the list reads 12, 9, 6, 3 and then the ring, from the top down
// as the ball meets them.
void PlatformManager::BornReviveTriggerPlatform(engine::Transform* ring, int index) {
    PlatformCylinders* pillars = PlatformCylinders::InstanceOrNull();
    for (int i = 0; i < 4; ++i) {
        engine::Transform* trigger = SpawnPlatformPiece(ConstantVar::ResourcePath_TriggerPlatform);
        if (!trigger) return;
        trigger->SetParent(TriggerPlatformParent(), true);
        trigger->SetLocalScale({1.0f, 1.0f, 1.0f});
        trigger->SetPosition(ring->position() + engine::Vector3(0.0f, 3.0f * (i + 1), 0.0f));
        currPlatforms.insert(currPlatforms.begin() + index,
                             engine::Ref<engine::GameObject>(trigger->gameObject()));
        if (pillars) pillars->BornCylinder(trigger, 15.0f);
    }
}
