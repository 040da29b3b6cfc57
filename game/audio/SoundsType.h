#pragma once
// SoundsType: the key of every effect clip, and of the seven piano notes after them.
enum class SoundsType {
    Bg_Wind = 0,
    Drop_Leaf = 1,
    Dead = 2,
    SpeedUp_Fire = 3,
    Break_Crush = 4,
    Win = 5,
    Button = 6,
    Break_Break = 7,
    piano_01 = 8,
    piano_02 = 9,
    piano_03 = 10,
    piano_04 = 11,
    piano_05 = 12,
    piano_06 = 13,
    piano_07 = 14,
};
