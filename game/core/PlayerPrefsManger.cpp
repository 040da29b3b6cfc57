#include "game/core/PlayerPrefsManger.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/BallSkin.h"

namespace {

// The int under `key`, brought into min..max: a hand-edited or damaged store may hold any int, and a level
// of 0 has no tower while one near the int limit overflows when passed.
int StoredIntInRange(std::string_view key, int defaultValue, int min, int max) {
    const int stored = Prefs::GetInt(key, defaultValue);
    const int value = std::clamp(stored, min, max);
    if (value != stored)
        engine::Log::Warning("PlayerPrefsManger: stored " + std::string(key) + " " + std::to_string(stored) +
                             " is outside " + std::to_string(min) + ".." + std::to_string(max) + "; reading " +
                             std::to_string(value));
    return value;
}

std::string BallKey(int id) {
    return std::string(ConstantVar::PlayerPrefs_BallData) + std::to_string(id);
}

}  // namespace

int PlayerPrefsManger::CURRLEVEL() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_CurrLevel, 1, 1, kMaxLevel);
}
void PlayerPrefsManger::PassLevel() {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrLevel, std::min(CURRLEVEL() + 1, kMaxLevel));
}

int PlayerPrefsManger::BESTSCORE_STORY() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_StoryBestScore, 0, 0, INT_MAX);
}
void PlayerPrefsManger::SetBestScore_story(int score) {
    if (BESTSCORE_STORY() >= score) return;
    Prefs::SetInt(ConstantVar::PlayerPrefs_StoryBestScore, score);
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::BestScore_Story,
                         BESTSCORE_STORY());
}

int PlayerPrefsManger::BESTSCORE_Endless() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_EndlessBestScore, 0, 0, INT_MAX);
}
void PlayerPrefsManger::SetBestScore_Endless(int score) {
    if (BESTSCORE_Endless() >= score) return;
    Prefs::SetInt(ConstantVar::PlayerPrefs_EndlessBestScore, score);
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::BestScore_Endless,
                         BESTSCORE_Endless());
}

int PlayerPrefsManger::GetCurrBestScore() {
    return GameController::CurrGameType() != GameType::Story ? BESTSCORE_Endless() : BESTSCORE_STORY();
}

void PlayerPrefsManger::SetGameType(GameType type) {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrGameType, static_cast<int>(type));
}

int PlayerPrefsManger::GetBallID() {
    return Prefs::GetInt(ConstantVar::PlayerPrefs_CurrBallID, -1);
}
void PlayerPrefsManger::SetBallID(int ballID) {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrBallID, ballID);
}

BallData PlayerPrefsManger::GetBallData(int ballID) {
    std::string key = BallKey(ballID);
    std::string text = Prefs::GetString(key, "0 : false");
    bool ok = true;
    BallData data = ParseBallData(text, &ok);
    if (!ok)
        engine::Log::Warning("PlayerPrefsManger: damaged skin progress \"" + text + "\" under " + key +
                             "; reading progress 0, not completed");
    return data;
}

void PlayerPrefsManger::SetBallData(int ballID, BallData balldata) {
    Prefs::SetString(BallKey(ballID), BallDataText(balldata));
}

DateTimeData PlayerPrefsManger::GetLastDateTime() {
    std::string text = Prefs::GetString(ConstantVar::PlayerPrefs_LastDateTime, "");
    bool ok = true;
    DateTimeData d = ParseDate(text, &ok);
    if (!ok)
        engine::Log::Warning("PlayerPrefsManger: damaged date \"" + text + "\" under " +
                             ConstantVar::PlayerPrefs_LastDateTime + "; reading 0-0-0");
    return d;
}

void PlayerPrefsManger::SetLastDateTime(DateTimeData data) {
    Prefs::SetString(ConstantVar::PlayerPrefs_LastDateTime, DateText(data));
}
