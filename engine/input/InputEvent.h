#pragma once
// InputEvent: one thing the platform layer (a window, the browser, a scripted input file) reports between
// two frames. Input queues them and applies them all at the start of the next frame.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

// The keys the game reads. Escape is the phone's back key; the others are the keyboard's way to play on a
// desktop or in a browser (turning, the screens' main button, mute, fullscreen). The browser's key listener
// (BrowserInput.cpp) sends them by number: a new key goes at the end, in both places.
enum class KeyCode { Escape, Backspace, Left, Right, A, D, Space, Enter, M, F, F11 };
constexpr int kKeyCodeCount = 11;

// The key's name in input scripts ("escape", "left", "f11"), and the key of a name; false for none.
const char* KeyCodeName(KeyCode key);
bool KeyCodeFromName(std::string_view name, KeyCode& key);

struct InputEvent {
    enum class Type { Touch, Key, Screen, Tap, Wheel, Clock };

    Type type = Type::Touch;
    // Touch: a finger's phase (Began, Moved, Ended or Canceled) at a position.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    // Key: pressed (down) or released.
    KeyCode key = KeyCode::Escape;
    bool down = false;
    // Screen: the new size in pixels.
    int width = 0;
    int height = 0;
    // Tap: a UI widget to press by name, for scripted runs; the UI resolves the name.
    std::string widget;
    // Wheel: notches the mouse wheel turned, positive away from the player (towards the top of a list).
    float wheel = 0.0f;
    // Clock: the wall clock is set to this many seconds since the epoch (scripted runs set the date).
    int64_t clock = 0;

    static InputEvent MakeTouch(int fingerId, TouchPhase phase, Vector2 position);
    static InputEvent MakeKey(KeyCode key, bool down);
    static InputEvent MakeScreen(int width, int height);
    static InputEvent MakeTap(std::string widget);
    static InputEvent MakeWheel(float notches);
    static InputEvent MakeClock(int64_t secondsSinceEpoch);
};

}  // namespace engine
