/*
 * Builds input events and translates between KeyCode values and the names that input scripts use.
 * The Make functions start from a default InputEvent and fill in the fields that belong to their
 * type, so the remaining fields keep their defaults.
 */
#include "engine/input/InputEvent.h"

namespace engine {
namespace {

// The order must match KeyCode, whose value is the index: Left is 2, and "left" stands at 2. Too
// few names would still compile and leave null pointers at the end.
constexpr const char* kKeyNames[kKeyCodeCount] = {"escape", "backspace", "left", "right", "a",  "d",
                                                  "space",  "enter",     "m",    "f",     "f11"};

}  // namespace

const char* KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kKeyNames[i] : "?";
}

bool KeyCodeFromName(std::string_view name, KeyCode& key) {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        if (name == kKeyNames[i]) {
            key = static_cast<KeyCode>(i);
            return true;
        }
    }
    // key keeps the value the caller gave it.
    return false;
}

InputEvent InputEvent::MakeTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.type = Type::Touch;
    e.fingerId = fingerId;
    e.phase = phase;
    e.position = position;
    return e;
}

InputEvent InputEvent::MakeKey(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.down = down;
    return e;
}

InputEvent InputEvent::MakeScreen(int width, int height) {
    InputEvent e;
    e.type = Type::Screen;
    e.width = width;
    e.height = height;
    return e;
}

InputEvent InputEvent::MakeTap(std::string widget) {
    InputEvent e;
    e.type = Type::Tap;
    e.widget = std::move(widget);
    return e;
}

InputEvent InputEvent::MakeWheel(float notches) {
    InputEvent e;
    e.type = Type::Wheel;
    e.wheel = notches;
    return e;
}

InputEvent InputEvent::MakeClock(int64_t secondsSinceEpoch) {
    InputEvent e;
    e.type = Type::Clock;
    e.clock = secondsSinceEpoch;
    return e;
}

}  // namespace engine
