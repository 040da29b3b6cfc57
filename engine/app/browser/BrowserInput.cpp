#include "engine/app/browser/BrowserInput.h"

#include <emscripten.h>

#include "engine/app/browser/CanvasPoint.h"
#include "engine/core/Log.h"

// Touch phases as the listeners below pass them; keys go as their KeyCode number.
namespace {
constexpr int kBegan = 0, kMoved = 1, kEnded = 2, kCanceled = 3;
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

    // The keys by their place on the keyboard (as the desktop window reads them), numbered as KeyCode.
    var codes = {Escape: 0, Backspace: 1, ArrowLeft: 2, ArrowRight: 3, KeyA: 4, KeyD: 5, Space: 6,
                 Enter: 7, NumpadEnter: 7, KeyM: 8, KeyF: 9, F11: 10};
    var keysHeld = {};
    function keyOf(e) { return codes.hasOwnProperty(e.code) ? codes[e.code] : -1; }
    // F11 or F: the page's own fullscreen, asked for while the key's event is a user gesture, as the
    // browser wants; the page's styles keep the canvas at 9:16 inside it.
    function toggleFullscreen() {
        var d = document;
        if (d.fullscreenElement) { if (d.exitFullscreen) d.exitFullscreen(); return; }
        var page = d.documentElement;
        if (page.requestFullscreen) page.requestFullscreen().catch(function() {});
    }
    window.addEventListener("keydown", function(e) {
        var k = keyOf(e);
        if (k < 0 || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();  // no scrolling on Space and the arrows, no browser fullscreen on F11
        if (e.repeat) return;  // a held key is held until it comes up; its repeats are not presses
        if (k === 9 || k === 10) toggleFullscreen();
        keysHeld[k] = true;
        _ringfall_input_key(k, 1);
    });
    window.addEventListener("keyup", function(e) {
        var k = keyOf(e);
        if (k < 0 || !keysHeld[k]) return;
        delete keysHeld[k];
        _ringfall_input_key(k, 0);
    });
    // Leaving the window drops what was held there: its releases would never come.
    window.addEventListener("blur", function() {
        if (held) { held = false; send(0, 3, lastX, lastY); }
        for (var k in keysHeld) _ringfall_input_key(Number(k), 0);
        keysHeld = {};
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
    if (!input || key < 0 || key >= engine::kKeyCodeCount) return;
    input->OnKey(static_cast<engine::KeyCode>(key), down != 0);
}

EMSCRIPTEN_KEEPALIVE void ringfall_input_wheel(double notches) {
    if (engine::BrowserInput* input = engine::BrowserInput::Current())
        input->OnWheel(static_cast<float>(notches));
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
