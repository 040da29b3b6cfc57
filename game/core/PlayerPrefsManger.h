#pragma once
// PlayerPrefsManger: the player's progress in the settings store: current level, best scores, chosen skin,
// per-skin progress, last play day and game type. Skin progress and the date are stored as short texts
// ("12 : True", "2019 : 3 : 5"); a damaged text reads as the default and is logged, never thrown.
#include <string>
#include <string_view>

#include "game/core/BallData.h"
#include "game/core/GameType.h"

class PlayerPrefsManger {
public:
    static constexpr char ballDataSep = ':';
    // The highest story level: the last table row is played again beyond its count, so this only keeps
    // a damaged store away from the int limit. A stored level outside 1..kMaxLevel, or a negative best
    // score, reads as the nearest valid value, with a warning.
    static constexpr int kMaxLevel = 1'000'000;

    static int CURRLEVEL();
    static void PassLevel();
    static int BESTSCORE_STORY();
    static void SetBestScore_story(int score);
    static int BESTSCORE_Endless();
    static void SetBestScore_Endless(int score);
    static int GetCurrBestScore();
    static GameType GetGameType() { return GameType::Story; }
    static void SetGameType(GameType type);
    static int GetBallID();
    static void SetBallID(int ballID);
    static BallData GetBallData(int ballID);
    static void SetBallData(int ballID, BallData balldata);
    static DateTimeData GetLastDateTime();
    static void SetLastDateTime(DateTimeData data);

    // The text forms, exposed for tests and tools.
    static std::string BallDataText(BallData data);
    static BallData ParseBallData(std::string_view text, bool* ok = nullptr);
    static std::string DateText(DateTimeData data);
    static DateTimeData ParseDate(std::string_view text, bool* ok = nullptr);
};
