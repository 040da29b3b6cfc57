#pragma once
// BallParticle: the streak fire that grows while the ball falls through rings without touching, in four
// tiers (a flame, fire with smoke, a large fire with smoke, and with a light). Each tier's effect is chosen
// by kind by the current model (None for a model without it). A tier shows from a streak past its
// threshold in rings and hides the tier before it; any contact and every run start hide them all.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/tower/PlatformManager.h"

namespace engine {
class GameObject;
}

class BallParticle : public MSingleton<BallParticle> {
    ENGINE_COMPONENT(BallParticle)

    enum class SpeedUp01Type { None = -1, Fire = 0 };
    enum class SpeedUp02Type { None = -1, FireSmoke = 0 };
    enum class SpeedUp03Type { None = -1, LargeFireSmoke = 0 };
    enum class SpeedUp04Type { None = -1, LargeFireSmokeLight = 0 };
    static constexpr int TierCount = 4;

    // Scene settings: each tier's effects, indexed by the tier's kind.
    std::vector<engine::Ref<engine::GameObject>> speedUp01Effects;
    std::vector<engine::Ref<engine::GameObject>> speedUp02Effects;
    std::vector<engine::Ref<engine::GameObject>> speedUp03Effects;
    std::vector<engine::Ref<engine::GameObject>> speedUp04Effects;
    // The tower's trigger rings per ring: a ring passed is this many entries and one.
    int triggerPlatformCount = PlatformManager::GetTriggerPlatformCount();

    SpeedUp01Type currSpeedUp01Type = SpeedUp01Type::None;
    SpeedUp02Type currSpeedUp02Type = SpeedUp02Type::None;
    SpeedUp03Type currSpeedUp03Type = SpeedUp03Type::None;
    SpeedUp04Type currSpeedUp04Type = SpeedUp04Type::None;

    void Awake() override;
    void OnDestroy() override;

    // "Messenger_PassPlatform" with the streak before the pass.
    void PassPlatform(int n);
    // Every tier's current effect hidden ("Messenger_BallHitCollider", "Messenger_StartGame").
    void HideParticle();
    // Every tier at once: the speed-up look.
    void ShowAllParticle();
    // Whether tier 1..4's current effect is shown.
    bool IsTierShown(int tier) const;

private:
    // Tier 1..4's current kind (-1 for none) and its effects.
    int KindOf(int tier) const;
    const std::vector<engine::Ref<engine::GameObject>>& EffectsOf(int tier) const;
    engine::GameObject* CurrentEffect(int tier) const;
    void SetTierShown(int tier, bool shown);
};
