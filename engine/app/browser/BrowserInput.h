#pragma once
// BrowserInput: the page's touches, mouse and keys as engine input. Listeners on the canvas (touches,
// mouse presses) and on the window (mouse moves and releases, so a drag may leave the canvas; keys;
// history) queue each event on the Input as it arrives:
//
//   - every touch keeps the browser's own identifier as its finger id; touches are not passed on to the
//     page, so it neither scrolls nor zooms nor makes up mouse events from them
//   - the left mouse button is finger 0, as on the phone engine
//   - the game's keys go by their place on the keyboard (KeyCode; the arrows, A/D, Space, Enter, M, F,
//     F11), without the browser's repeats; F and F11 also put the page in fullscreen and back
//   - Escape is the back key, and so is the browser's back navigation: the page keeps one history entry
//     of its own and puts it back each time the player goes back
//
// Positions are drawing-buffer pixels from the bottom-left (see CanvasPoint). One BrowserInput per page;
// it listens for as long as the page lives.
#include <string>

#include "engine/input/Input.h"

namespace engine {

class BrowserInput {
public:
    // Starts listening on the canvas that `canvasSelector` names.
    BrowserInput(Input& input, const std::string& canvasSelector);
    ~BrowserInput();
    BrowserInput(const BrowserInput&) = delete;
    BrowserInput& operator=(const BrowserInput&) = delete;

    // The canvas's drawing-buffer size, which positions are scaled to; the app sets it on every resize.
    void SetCanvasPixels(int width, int height) {
        pixelWidth_ = width;
        pixelHeight_ = height;
    }

    // Called from the page's listeners.
    void OnTouch(int fingerId, TouchPhase phase, double cssX, double cssY, double cssWidth, double cssHeight);
    void OnKey(KeyCode key, bool down) { input_.QueueKey(key, down); }
    void OnWheel(float notches) { input_.QueueWheel(notches); }
    // A press and release of the back key within one frame.
    void OnBack();

    static BrowserInput* Current() { return current_; }

private:
    Input& input_;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    inline static BrowserInput* current_ = nullptr;
};

}  // namespace engine
