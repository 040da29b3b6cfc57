#pragma once
// BallsManager: the skins' unlock rules. Game events report counts for a kind of condition (a level won,
// a new best score, a new day played); every skin that is still locked and waits on that kind moves its
// progress up to the count (days add up instead) and unlocks when it reaches the skin's value. Progress
// never goes down. On the first launch skins 1 to 15 are unlocked and skin 1 is chosen.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/BallData.h"
#include "game/data/BallSkin.h"

class BallsManager : public engine::Behaviour {
    ENGINE_COMPONENT(BallsManager)

    static constexpr int firstID = 1;
    // The skins every player has from the first launch on.
    static constexpr int FirstFreeSkins = 15;

    // For each kind of condition, the skins that were locked when the manager started and wait on it.
    std::map<BallSkin::Enum_Condition, std::vector<int>> conditionBallIDDic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "Messenger_CheckBallSkin": `count` of `condition` was reached.
    void CheckCondition(BallSkin::Enum_Condition condition, int count);
    // Unlocks skin `id` at once.
    void Completed(int id);

private:
    bool subscribed_ = false;
};
