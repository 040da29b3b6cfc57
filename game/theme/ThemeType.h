#pragma once
// ThemeType: the looks the game scene can be set to; the value is also the theme record's index.
enum class ThemeType {
    piano = 0,
    Horse01 = 1,
    BasketBall01 = 2,
    Glow02 = 3,
    football01 = 4,
    BasketBall02 = 5,
    BasketBall03 = 6,
    football02 = 7,
    baseball01 = 8,
    billiardball = 9,
    bowlingBall = 10,
    neonLight = 11,
    lava = 12,
    Glow01 = 13,
    SnowMountain = 14,
    Food = 15,
    BasketBall04 = 16,
    BasketBall05 = 17,
    Golf = 18,
};
