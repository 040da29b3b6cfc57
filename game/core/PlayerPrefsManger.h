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
