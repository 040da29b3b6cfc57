/*
 * Drives the streak fire from three messages: a pass may raise the tier, while a contact or a run
 * start hides them all. Each tier's kind selects one effect from its list, and every later show or
 * hide goes through that choice. The shown state is not stored separately but read back from the
 * effects themselves.
 */
#include "game/ball/BallParticle.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

namespace {

constexpr std::array<const char*, BallParticle::TierCount> kTierNames = {"tier1", "tier2", "tier3", "tier4"};

}  // namespace

void BallParticle::Awake() {
    MSingleton::Awake();
    // Hides every effect in the lists, since HideParticle reaches just the one that the current
    // kind selects.
    for (int tier = 1; tier <= TierCount; ++tier) {
        for (const auto& effect : EffectsOf(tier)) {
            if (effect) effect->SetActive(false);
        }
    }
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &BallParticle::PassPlatform);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &BallParticle::HideParticle);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BallParticle::HideParticle);
}

void BallParticle::OnDestroy() {
    // Each listener added in Awake is removed here, so no message is delivered to a destroyed
    // object.
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &BallParticle::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this, &BallParticle::HideParticle);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BallParticle::HideParticle);
}

int BallParticle::KindOf(int tier) const {
    switch (tier) {
        case 1:
            return static_cast<int>(currSpeedUp01Type);
        case 2:
            return static_cast<int>(currSpeedUp02Type);
        case 3:
            return static_cast<int>(currSpeedUp03Type);
        case 4:
            return static_cast<int>(currSpeedUp04Type);
    }
    return -1;
}

const std::vector<engine::Ref<engine::GameObject>>& BallParticle::EffectsOf(int tier) const {
    switch (tier) {
        case 1:
            return speedUp01Effects;
        case 2:
            return speedUp02Effects;
        case 3:
            return speedUp03Effects;
        default:
            return speedUp04Effects;
    }
}

engine::GameObject* BallParticle::CurrentEffect(int tier) const {
    const int kind = KindOf(tier);
    const auto& effects = EffectsOf(tier);
    // Covers a tier set to None (-1) as well as a kind with no entry in the scene's list.
    if (kind < 0 || kind >= static_cast<int>(effects.size())) return nullptr;
    return effects[static_cast<size_t>(kind)].get();
}

bool BallParticle::IsTierShown(int tier) const {
    const engine::GameObject* effect = CurrentEffect(tier);
    return effect && effect->activeSelf();
}

void BallParticle::SetTierShown(int tier, bool shown) {
    // Tiers count from 1 and the names from 0, so the tier must be 1 to 4.
    SetLookShown(CurrentEffect(tier), "BallParticle", kTierNames[static_cast<size_t>(tier - 1)], shown);
}

// Tier k (2..4) takes over from tier k-1 past k rings in a row, each ring T + 1 entries. The steps are
// worked out first and the result applied once, so a tier that one step shows and a later one hides is
// left as it was (no flicker, no trace line).
void BallParticle::PassPlatform(int n) {
    const int perRing = triggerPlatformCount + 1;
    // One slot more than there are tiers, so a tier number is its own index; slot 0 is unused.
    std::array<bool, TierCount + 1> shown{};
    for (int tier = 1; tier <= TierCount; ++tier) shown[static_cast<size_t>(tier)] = IsTierShown(tier);
    auto has = [&](int tier) { return KindOf(tier) >= 0; };
    if (n >= 1 && has(1)) shown[1] = true;
    // With triggerPlatformCount 1, a ring is 2 entries, so tier 2 needs n of at least 5, tier 3
    // needs 7 and tier 4 needs 9. At n = 7, with every kind set, tier 2 replaces tier 1 and tier 3
    // then replaces tier 2, leaving tier 3 alone.
    for (int tier = 2; tier <= TierCount; ++tier) {
        if (n > tier * perRing && has(tier)) {
            shown[static_cast<size_t>(tier)] = true;
            if (has(tier - 1)) shown[static_cast<size_t>(tier - 1)] = false;
        }
    }
    for (int tier = 1; tier <= TierCount; ++tier) SetTierShown(tier, shown[static_cast<size_t>(tier)]);
}

void BallParticle::HideParticle() {
    for (int tier = 1; tier <= TierCount; ++tier) SetTierShown(tier, false);
}

// The next PassPlatform starts from this state and clears only the tiers that its thresholds
// replace.
void BallParticle::ShowAllParticle() {
    for (int tier = 1; tier <= TierCount; ++tier) SetTierShown(tier, true);
}
