#pragma once
// Input: what the player is doing this frame: the fingers on the screen, the mouse, the keys the game
// reads and the screen size, in the phone engine's terms. Reached through engine::Services::input.
//
// The platform layer queues events whenever they arrive; BeginFrame, at the start of each frame, applies
// them all, so every behaviour in a frame sees one consistent state.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up (a window layer flips the
// y of its cursor). The mouse is finger 0: button down begins touch 0, moving with the button held moves
// it, button up ends it; moving without the button only moves mousePosition. The mouse queries read
// finger 0 in turn, so a scripted touch 0 is also the mouse.
//
// A finger's Began and its Ended are each seen for one whole frame: when a finger's events in one queue
// would go past either (a tap quicker than a frame), the rest of its events wait for the next frame.
//
// With a recorder, every event queued is also handed to it with the frame that applies it, so that what
// the player did can be played again (InputRecorder).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputRecorder;

class Input {
public:
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    // Room for ten fingers and a few scripted taps from the start, so a first touch or tap in play
    // allocates nothing.
    Input() {
        touches_.reserve(10);
        taps_.reserve(4);
    }

    // Platform side.
    void Queue(InputEvent event);
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
        Queue(InputEvent::MakeTouch(fingerId, phase, position));
    }
    void QueueMouseDown(Vector2 position) { QueueTouch(0, TouchPhase::Began, position); }
    void QueueMouseMove(Vector2 position) { QueueTouch(0, TouchPhase::Moved, position); }
    void QueueMouseUp(Vector2 position) { QueueTouch(0, TouchPhase::Ended, position); }
    void QueueKey(KeyCode key, bool down) { Queue(InputEvent::MakeKey(key, down)); }
    void QueueScreenSize(int width, int height) { Queue(InputEvent::MakeScreen(width, height)); }
    void QueueWheel(float notches) { Queue(InputEvent::MakeWheel(notches)); }
    // Sets the size at once, for the start of a run before any frame.
    void SetScreenSize(int width, int height);
    // Applies the queued events: the state of the frame that starts now.
    void BeginFrame();
    // Frames begun so far; events queued now are applied in frame framesBegun() + 1.
    int framesBegun() const { return framesBegun_; }

    // Hands every event queued from now on to `recorder` (none: stops); it must outlive its use here.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    InputRecorder* recorder() const { return recorder_; }

    // Game side: fingers in the order they touched down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    // The mouse (button 0 only; other buttons are never pressed). z is always 0.
    Vector3 mousePosition() const { return {mousePosition_, 0.0f}; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    // The phone's back key was released in this frame.
    bool BackKeyReleased() const { return GetKeyUp(KeyCode::Escape); }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // Widgets a scripted run presses by name this frame; the UI resolves the names.
    const std::vector<std::string>& scriptedTaps() const { return taps_; }
    // Notches the mouse wheel turned this frame (positive away from the player), at mousePosition().
    float wheelDelta() const { return wheel_; }
    // The wall clock a scripted run set in this frame, in seconds since the epoch; none in most frames.
    const std::optional<int64_t>& clockSet() const { return clockSet_; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    void StartFrame();
    // False when the event must wait for the next frame.
    bool ApplyTouch(const InputEvent& e);
    void ApplyKey(const InputEvent& e);
    Touch* FindTouchMutable(int fingerId);
    static bool Settled(const Touch& t) { return t.phase == TouchPhase::Began || IsOver(t); }
    static bool IsOver(const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> pending_;  // the events being applied in BeginFrame
    std::vector<Touch> touches_;
    std::vector<int> waiting_;  // fingers whose later events wait for the next frame
    Vector2 mousePosition_{0.0f};
    std::array<KeyState, kKeyCodeCount> keys_{};
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
    std::vector<std::string> taps_;
    int framesBegun_ = 0;
    InputRecorder* recorder_ = nullptr;
    float wheel_ = 0.0f;
    std::optional<int64_t> clockSet_;
};

}  // namespace engine
