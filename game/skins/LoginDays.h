#pragma once
// LoginDays: counts the calendar days on which the game runs. Shortly after start and then every five
// seconds it compares today's local date with the last day counted; a later day is reported once
// ("Messenger_CheckBallSkin" with LoginDay and 1) and becomes the last day. A clock set back counts none.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "game/core/BallData.h"

class LoginDays : public engine::Behaviour {
    ENGINE_COMPONENT(LoginDays)

    static constexpr float FirstCheckSeconds = 0.1f;
    static constexpr float CheckSeconds = 5.0f;

    void Awake() override;
    void CheckIsNextDay();

    // The local calendar day of a moment in seconds since the epoch.
    static DateTimeData LocalDate(int64_t secondsSinceEpoch);
    // `today` comes after `last` in the calendar.
    static bool IsLaterDay(const DateTimeData& today, const DateTimeData& last);

private:
    // The stored last day, read once: only this counter writes it, so a check in play reads no text.
    DateTimeData last_;
};
