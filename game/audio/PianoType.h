#pragma once
// PianoType: the note a piano key carries, piano_01 to piano_07 for the notes 1 to 7 of a melody.
enum class PianoType {
    piano_01 = 1,
    piano_02 = 2,
    piano_03 = 3,
    piano_04 = 4,
    piano_05 = 5,
    piano_06 = 6,
    piano_07 = 7
};
