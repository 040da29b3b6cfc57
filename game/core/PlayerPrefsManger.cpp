/*
 * Reads and writes the player's progress through Prefs, and guards against stored values that do
 * not fit. Numbers with a range are clamped when read, and skin progress and dates are parsed from
 * text, with a warning in the log when something is off. Raising a best score also broadcasts a
 * skin check. Nothing is cached here, so each getter goes back to Prefs.
 */
#include "game/core/PlayerPrefsManger.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>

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
    // A stored level of 0 reads as 1. The corrected value is not written back, so the warning
    // returns on each read until something stores a new value.
    const int stored = Prefs::GetInt(key, defaultValue);
    const int value = std::clamp(stored, min, max);
    if (value != stored)
        engine::Log::Warning("PlayerPrefsManger: stored " + std::string(key) + " " + std::to_string(stored) +
                             " is outside " + std::to_string(min) + ".." + std::to_string(max) +
                             "; reading " + std::to_string(value));
    return value;
}

// The key of a skin's progress, "PlayerPrefs_BallData" and the id, written into a buffer of its own: the
// skin checks read it in play, where a built string would allocate (the prefix is past the short-string
// room).
class BallKey {
public:
    // The prefix takes 20 characters and an int at most 11, so 31 of the 48 are used at worst. A
    // longer prefix must leave those 11 free.
    explicit BallKey(int id) {
        const std::string_view prefix = ConstantVar::PlayerPrefs_BallData;
        std::memcpy(text_.data(), prefix.data(), prefix.size());
        const auto written = std::to_chars(text_.data() + prefix.size(), text_.data() + text_.size(), id);
        size_ = static_cast<size_t>(written.ptr - text_.data());
    }
    // Points into this object and has no terminating zero, so the key must outlive the view and
    // the length must go with it.
    std::string_view view() const { return {text_.data(), size_}; }

private:
    std::array<char, 48> text_{};
    size_t size_ = 0;
};

}  // namespace

int PlayerPrefsManger::CURRLEVEL() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_CurrLevel, 1, 1, kMaxLevel);
}
// Since CURRLEVEL clamps first, a damaged value is repaired here: a stored 0 reads as 1 and is
// saved as 2. At kMaxLevel the level stays put.
void PlayerPrefsManger::PassLevel() {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrLevel, std::min(CURRLEVEL() + 1, kMaxLevel));
}

int PlayerPrefsManger::BESTSCORE_STORY() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_StoryBestScore, 0, 0, INT_MAX);
}
// An equal score counts as no improvement, so it neither writes nor broadcasts. The score is
// stored before the message goes out, so a listener that reads the best score already gets the new
// one.
void PlayerPrefsManger::SetBestScore_story(int score) {
    if (BESTSCORE_STORY() >= score) return;
    Prefs::SetInt(ConstantVar::PlayerPrefs_StoryBestScore, score);
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::BestScore_Story,
                         BESTSCORE_STORY());
}

int PlayerPrefsManger::BESTSCORE_Endless() {
    return StoredIntInRange(ConstantVar::PlayerPrefs_EndlessBestScore, 0, 0, INT_MAX);
}
// Follows the same order as the story score but under its own key and condition, so one mode's
// record never unlocks the other's skins through this message.
void PlayerPrefsManger::SetBestScore_Endless(int score) {
    if (BESTSCORE_Endless() >= score) return;
    Prefs::SetInt(ConstantVar::PlayerPrefs_EndlessBestScore, score);
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::BestScore_Endless,
                         BESTSCORE_Endless());
}

// Any type other than Story takes the endless score, TimeLimit included.
int PlayerPrefsManger::GetCurrBestScore() {
    return GameController::CurrGameType() != GameType::Story ? BESTSCORE_Endless() : BESTSCORE_STORY();
}

void PlayerPrefsManger::SetGameType(GameType type) {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrGameType, static_cast<int>(type));
}

// The result is not checked against the existing skins; callers must expect -1 when no choice is
// stored.
int PlayerPrefsManger::GetBallID() {
    return Prefs::GetInt(ConstantVar::PlayerPrefs_CurrBallID, -1);
}
void PlayerPrefsManger::SetBallID(int ballID) {
    Prefs::SetInt(ConstantVar::PlayerPrefs_CurrBallID, ballID);
}

// A missing key yields the text of a fresh skin, so new and saved skins take the same way through
// the parser.
BallData PlayerPrefsManger::GetBallData(int ballID) {
    const BallKey key(ballID);
    const std::string text = Prefs::GetString(key.view(), "0 : false");
    bool ok = true;
    BallData data = ParseBallData(text, &ok);
    if (!ok)
        engine::Log::Warning("PlayerPrefsManger: damaged skin progress \"" + text + "\" under " +
                             std::string(key.view()) + "; reading progress 0, not completed");
    return data;
}

void PlayerPrefsManger::SetBallData(int ballID, BallData balldata) {
    // The temporary key lives until the whole call has finished, which keeps its view valid for
    // SetString.
    Prefs::SetString(BallKey(ballID).view(), BallDataText(balldata));
}

// The text is kept in a variable because the warning quotes it after parsing.
DateTimeData PlayerPrefsManger::GetLastDateTime() {
    std::string text = Prefs::GetString(ConstantVar::PlayerPrefs_LastDateTime, "");
    bool ok = true;
    DateTimeData d = ParseDate(text, &ok);
    if (!ok)
        engine::Log::Warning("PlayerPrefsManger: damaged date \"" + text + "\" under " +
                             ConstantVar::PlayerPrefs_LastDateTime + "; reading 0-0-0");
    return d;
}

// DateText must keep writing the form that ParseDate accepts, or saved dates would be reported as
// damaged on the next read.
void PlayerPrefsManger::SetLastDateTime(DateTimeData data) {
    Prefs::SetString(ConstantVar::PlayerPrefs_LastDateTime, DateText(data));
}
