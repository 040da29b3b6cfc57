/*
 * Keeps, for each kind of condition, the ids of the skins that were still locked on waking, and
 * raises their saved progress as counts arrive by message. Awake builds the lists and listens only
 * if there is one; CheckCondition then works from the saved BallData of each listed skin, which is
 * the record that counts, and broadcasts what changed. Start announces the chosen skin, or hands
 * out the free ones when none was chosen.
 */
#include "game/skins/BallsManager.h"

#include <algorithm>

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"

void BallsManager::Awake() {
    for (const auto& [id, skin] : DataManager::GetBallSkinDataDict()) {
        if (PlayerPrefsManger::GetBallData(id).isCompleted) continue;
        for (BallSkin::Enum_Condition kind : skin.GetConditions()) {
            // The lists are never trimmed afterwards, so an id stays here once its skin is
            // unlocked; CheckCondition skips it by its saved isCompleted.
            std::vector<int>& ids = conditionBallIDDic[kind];
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    // With every skin unlocked there is nothing left to listen for.
    if (!conditionBallIDDic.empty()) {
        Messenger::AddListener(ConstantVar::Messenger_CheckBallSkin, this, &BallsManager::CheckCondition);
        subscribed_ = true;
    }
}

void BallsManager::OnDestroy() {
    if (subscribed_)
        Messenger::RemoveListener(ConstantVar::Messenger_CheckBallSkin, this, &BallsManager::CheckCondition);
    subscribed_ = false;
}

void BallsManager::Start() {
    const int chosen = PlayerPrefsManger::GetBallID();
    if (chosen != -1) {
        Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, chosen);
        return;
    }
    // A chosen id of -1 means no choice was saved. The free skins are marked complete before skin
    // 1 is announced, and saving its id below makes later launches take the branch above.
    for (int id = 1; id <= FirstFreeSkins; ++id) PlayerPrefsManger::SetBallData(id, BallData{0, true});
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, static_cast<int>(firstID));
    PlayerPrefsManger::SetBallID(firstID);
}

void BallsManager::CheckCondition(BallSkin::Enum_Condition condition, int count) {
    auto found = conditionBallIDDic.find(condition);
    if (found == conditionBallIDDic.end() || found->second.empty()) return;
    const std::vector<int>& ids = found->second;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const int id = *it;
        BallData data = PlayerPrefsManger::GetBallData(id);
        // Login days arrive as an increment, other kinds as a total. With 3 saved, a LoginDay
        // count of 1 gives 4, while a count of 2 of another kind stays 2 and is skipped below.
        const int candidate = condition == BallSkin::Enum_Condition::LoginDay ? count + data.process : count;
        if (data.process >= candidate || data.isCompleted) continue;
        data.process = candidate;
        const BallSkin* skin = DataManager::GetBallSkinByID(id);
        if (skin && candidate < skin->value) {
            PlayerPrefsManger::SetBallData(id, data);
        } else {
            // Completed saves the skin's value as the progress, so a count of 12 against a value
            // of 10 is stored as 10. Its new-ball message goes out before the data change below.
            Completed(id);
            data.isCompleted = true;
        }
        Messenger::Broadcast(ConstantVar::Messenger_BallSkinDataChange, id, data);
    }
}

void BallsManager::Completed(int id) {
    const BallSkin* skin = DataManager::GetBallSkinByID(id);
    PlayerPrefsManger::SetBallData(id, BallData{skin ? skin->value : 0, true});
    Messenger::Broadcast(ConstantVar::Messenger_GetNewBall, id);
}
