#include "engine/app/browser/BrowserInput.h"

#include <emscripten.h>

#include "engine/app/browser/CanvasPoint.h"
#include "engine/core/Log.h"

// Touch phases and keys as the listeners below pass them.
namespace {
constexpr int kBegan = 0, kMoved = 1, kEnded = 2, kCanceled = 3;
constexpr int kEscape = 0, kBackspace = 1;
}  // namespace

// clang-format off
EM_JS(int, ringfall_listen_to_page, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    function send(id, phase, clientX, clientY) {
        var r = canvas.getBoundingClientRect();
        _ringfall_input_touch(id, phase, clientX - r.left, clientY - r.top, r.width, r.height);
    }
    function touches(phase) {
        return function(e) {
            e.preventDefault();
            for (var i = 0; i < e.changedTouches.length; ++i) {
                var t = e.changedTouches[i];
                send(t.identifier, phase, t.clientX, t.clientY);
            }
        };
    }
    var active = {passive: false};
    canvas.addEventListener("touchstart", touches(0), active);
    canvas.addEventListener("touchmove", touches(1), active);
    canvas.addEventListener("touchend", touches(2), active);
    canvas.addEventListener("touchcancel", touches(3), active);

    var held = false, lastX = 0, lastY = 0;
    function mouse(phase, e) {
        lastX = e.clientX;
        lastY = e.clientY;
        send(0, phase, lastX, lastY);
    }
    canvas.addEventListener("mousedown", function(e) {
        if (e.button !== 0) return;
        e.preventDefault();
        held = true;
        mouse(0, e);
    });
    window.addEventListener("mousemove", function(e) { mouse(1, e); });
    window.addEventListener("mouseup", function(e) {
        if (e.button !== 0 || !held) return;
        held = false;
        mouse(2, e);
    });

    // The wheel over the canvas: a notch is about 100 pixels of scroll (lines count 40 px, pages a
    // screen); positive notches go away from the player, as the wheel's "up".
    canvas.addEventListener("wheel", function(e) {
        e.preventDefault();
        var unit = e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? canvas.clientHeight : 1;
        _ringfall_input_wheel(-e.deltaY * unit / 100);
    }, active);

    function keyOf(e) { return e.key === "Escape" ? 0 : e.key === "Backspace" ? 1 : -1; }
    window.addEventListener("keydown", function(e) {
        var k = keyOf(e);
        if (k >= 0 && !e.repeat) _ringfall_input_key(k, 1);
    });
    window.addEventListener("keyup", function(e) {
        var k = keyOf(e);
        if (k >= 0) _ringfall_input_key(k, 0);
    });
    // Leaving the window drops what was held there: its releases would never come.
    window.addEventListener("blur", function() {
        if (held) { held = false; send(0, 3, lastX, lastY); }
        _ringfall_input_key(0, 0);
        _ringfall_input_key(1, 0);
    });

    history.pushState({ringfall: "back"}, "");
    window.addEventListener("popstate", function() {
        history.pushState({ringfall: "back"}, "");
        _ringfall_input_back();
    });
    return 1;
});
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE void ringfall_input_touch(int fingerId, int phase, double x, double y, double cssWidth,
                                               double cssHeight) {
    engine::BrowserInput* input = engine::BrowserInput::Current();
    if (!input) return;
    engine::TouchPhase p = engine::TouchPhase::Began;
    switch (phase) {
        case kBegan:
            p = engine::TouchPhase::Began;
            break;
        case kMoved:
            p = engine::TouchPhase::Moved;
            break;
        case kEnded:
            p = engine::TouchPhase::Ended;
            break;
        case kCanceled:
            p = engine::TouchPhase::Canceled;
            break;
        default:
            return;
    }
    input->OnTouch(fingerId, p, x, y, cssWidth, cssHeight);
}

EMSCRIPTEN_KEEPALIVE void ringfall_input_key(int key, int down) {
    engine::BrowserInput* input = engine::BrowserInput::Current();
    if (!input) return;
    if (key == kEscape) input->OnKey(engine::KeyCode::Escape, down != 0);
    if (key == kBackspace) input->OnKey(engine::KeyCode::Backspace, down != 0);
}

EMSCRIPTEN_KEEPALIVE void ringfall_input_wheel(double notches) {
    if (engine::BrowserInput* input = engine::BrowserInput::Current()) input->OnWheel(static_cast<float>(notches));
}

EMSCRIPTEN_KEEPALIVE void ringfall_input_back() {
    if (engine::BrowserInput* input = engine::BrowserInput::Current()) input->OnBack();
}

}  // extern "C"

namespace engine {

BrowserInput::BrowserInput(Input& input, const std::string& canvasSelector) : input_(input) {
    current_ = this;
    if (!ringfall_listen_to_page(canvasSelector.c_str()))
        Log::Error("BrowserInput: the page has no canvas '" + canvasSelector + "'; there is no input");
}

BrowserInput::~BrowserInput() {
    if (current_ == this) current_ = nullptr;
}

void BrowserInput::OnTouch(int fingerId, TouchPhase phase, double cssX, double cssY, double cssWidth,
                           double cssHeight) {
    input_.QueueTouch(fingerId, phase,
                      CanvasPoint(cssX, cssY, cssWidth, cssHeight, pixelWidth_, pixelHeight_));
}

void BrowserInput::OnBack() {
    input_.QueueKey(KeyCode::Escape, true);
    input_.QueueKey(KeyCode::Escape, false);
}

}  // namespace engine
