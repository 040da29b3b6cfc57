// Fuzz target for the input-script parser (libFuzzer). Any bytes are either refused with "FILE:LINE: what is
// wrong" in printable text (a binary file must not put control codes on the terminal), or give events in
// frame order with finite positions and sizes in range; a script of touches, keys, taps and screen sizes
// written out again reads as the very same events. Built and run by scripts/fuzz, outside the main
// build.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"
#include "fuzz/fuzz_check.h"

namespace {

using engine::InputEvent;
using engine::ScriptedInput;

using fuzz::Check;

bool Printable(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "began";
        case engine::TouchPhase::Moved:
            return "moved";
        case engine::TouchPhase::Ended:
            return "ended";
        case engine::TouchPhase::Canceled:
            return "canceled";
        default:
            return nullptr;
    }
}

// The script's events as a script, or none when it holds events this writer does not know.
std::optional<std::string> Written(const ScriptedInput& script) {
    std::string text;
    if (script.initialScreen())
        text += "screen " + std::to_string(script.initialScreen()->first) + " " +
                std::to_string(script.initialScreen()->second) + "\n";
    for (const ScriptedInput::Entry& entry : script.entries()) {
        const InputEvent& e = entry.event;
        const std::string frame = std::to_string(entry.frame) + " ";
        if (e.type == InputEvent::Type::Touch && e.fingerId == 0 && e.phase != engine::TouchPhase::Canceled) {
            // The mouse: its move needs no button down, as "touch 0 moved" would.
            const char* verb = e.phase == engine::TouchPhase::Began   ? "down "
                               : e.phase == engine::TouchPhase::Moved ? "move "
                                                                      : "up ";
            text += frame + verb + Number(e.position.x) + " " + Number(e.position.y) + "\n";
        } else if (e.type == InputEvent::Type::Touch && PhaseName(e.phase)) {
            text += frame + "touch " + std::to_string(e.fingerId) + " " + PhaseName(e.phase) + " " +
                    Number(e.position.x) + " " + Number(e.position.y) + "\n";
        } else if (e.type == InputEvent::Type::Key) {
            text += frame + "key " + engine::KeyCodeName(e.key) + (e.down ? " down\n" : " up\n");
        } else if (e.type == InputEvent::Type::Tap && e.widget.find('#') == std::string::npos) {
            text += frame + "tap " + e.widget + "\n";
        } else if (e.type == InputEvent::Type::Screen) {
            text += frame + "screen " + std::to_string(e.width) + " " + std::to_string(e.height) + "\n";
        } else {
            return std::nullopt;
        }
    }
    return text;
}

bool SameEvent(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.fingerId == b.fingerId && a.phase == b.phase &&
           a.position.x == b.position.x && a.position.y == b.position.y && a.key == b.key &&
           a.down == b.down && a.width == b.width && a.height == b.height && a.widget == b.widget;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<ScriptedInput> script = ScriptedInput::Parse(text, "fuzz.txt", error);
    if (!script) {
        Check(error.rfind("fuzz.txt:", 0) == 0 && Printable(error));
        return 0;
    }
    int last = 1;
    for (const ScriptedInput::Entry& entry : script->entries()) {
        const InputEvent& e = entry.event;
        Check(entry.frame >= last && entry.line >= 1);
        last = entry.frame;
        if (e.type == InputEvent::Type::Touch)
            Check(std::isfinite(e.position.x) && std::isfinite(e.position.y));
        if (e.type == InputEvent::Type::Screen)
            Check(e.width >= 1 && e.height >= 1 && e.width <= ScriptedInput::kMaxScreenSide &&
                  e.height <= ScriptedInput::kMaxScreenSide);
        if (e.type == InputEvent::Type::Tap) Check(!e.widget.empty());
    }
    std::optional<std::string> again = Written(*script);
    if (!again) return 0;
    std::optional<ScriptedInput> reread = ScriptedInput::Parse(*again, "again.txt", error);
    Check(reread.has_value() && reread->entries().size() == script->entries().size());
    Check(reread->initialScreen() == script->initialScreen());
    for (size_t i = 0; i < script->entries().size(); ++i) {
        Check(reread->entries()[i].frame == script->entries()[i].frame);
        Check(SameEvent(reread->entries()[i].event, script->entries()[i].event));
    }
    return 0;
}
