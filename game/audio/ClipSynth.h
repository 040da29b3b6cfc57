#pragma once
// ClipSynth: the game's sound recipes, made from the engine's SynthKit at start-up, so the game ships no
// recorded audio. Pure functions: the same arguments always give the same samples.
//
// Piano notes are scale degrees 1..7 (do re mi fa sol la ti) of C major from C5: a struck, decaying tone
// with a dozen slightly stretched harmonics (string stiffness), a two-stage decay with a faint beat between
// unison strings, and a short hammer knock at the start. The effects are a soft bounce, a glassy "plink"
// for a ring passed (the game raises its pitch per ring of a streak), a crush for a smashed ring, a
// falling tone for a death, a rising fanfare for a win and a short button click.
//
// Every clip starts and ends at zero (no clicks) and peaks below 1 with headroom for mixing.
#include "engine/audio/AudioClip.h"

#include <vector>

namespace ClipSynth {

constexpr int kDefaultSampleRate = 44100;
constexpr int kPianoNoteCount = 7;

// The fundamental in Hz of scale degree 1..7 (C5 = 523.25 Hz up to B5 = 987.77 Hz), equal temperament.
// 0 for a degree outside 1..7.
double PianoNoteFrequency(int degree);

// Sample rates outside 8000..192000 are clamped into that range.
// A degree outside 1..7 gives an empty clip (nothing to play).
engine::AudioClip PianoNote(int degree, int sampleRate = kDefaultSampleRate);  // "piano_01".."piano_07"
engine::AudioClip Bounce(int sampleRate = kDefaultSampleRate);                 // "bounce"
engine::AudioClip Pass(int sampleRate = kDefaultSampleRate);                   // "pass"
engine::AudioClip Crush(int sampleRate = kDefaultSampleRate);                  // "crush"
engine::AudioClip Death(int sampleRate = kDefaultSampleRate);                  // "death"
engine::AudioClip Win(int sampleRate = kDefaultSampleRate);                    // "win"
engine::AudioClip ButtonClick(int sampleRate = kDefaultSampleRate);            // "button"

// Each clip's length in seconds (every piano note of degree 1..7 lasts as long).
constexpr double kPianoNoteSeconds = 1.6;
constexpr double kBounceSeconds = 0.18;
constexpr double kPassSeconds = 0.45;
constexpr double kCrushSeconds = 0.7;
constexpr double kDeathSeconds = 0.95;
constexpr double kWinSeconds = 1.5;
constexpr double kButtonSeconds = 0.06;

// Silence with a clip's name, rate and length: what the clip is to a device that only times its voices
// (the null device), made without the synthesis's work. The clips above start as one.
engine::AudioClip Silence(const char* name, double seconds, int sampleRate = kDefaultSampleRate);

// Every clip above: the seven piano notes first, then bounce, pass, crush, death, win, button.
std::vector<engine::AudioClip> AllClips(int sampleRate = kDefaultSampleRate);

}  // namespace ClipSynth
