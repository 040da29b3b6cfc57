/*
 * Holds the last counted date in memory and compares it with the local date on a repeating timer.
 * A later date is broadcast as one login day, then stored.
 */
#include "game/skins/LoginDays.h"

#include <ctime>

#include "engine/core/Scene.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/BallSkin.h"

DateTimeData LoginDays::LocalDate(int64_t secondsSinceEpoch) {
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return DateTimeData{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool LoginDays::IsLaterDay(const DateTimeData& today, const DateTimeData& last) {
    // The largest differing unit decides: 1 January 2025 is later than 31 December 2024 although
    // its month and day are smaller.
    if (today.year != last.year) return today.year > last.year;
    if (today.month != last.month) return today.month > last.month;
    return today.day > last.day;
}

void LoginDays::Awake() {
    last_ = PlayerPrefsManger::GetLastDateTime();
    InvokeRepeating("CheckIsNextDay", FirstCheckSeconds, CheckSeconds, &LoginDays::CheckIsNextDay);
}

void LoginDays::CheckIsNextDay() {
    const auto& clock = scene().services().wallClock;
    // A clock supplied by the scene's services takes precedence over the system time.
    const DateTimeData today = LocalDate(clock ? clock() : static_cast<int64_t>(std::time(nullptr)));
    if (!IsLaterDay(today, last_)) return;
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::LoginDay, 1);
    PlayerPrefsManger::SetLastDateTime(today);
    // Without this the next check, five seconds on, would report the same day again.
    last_ = today;
}
