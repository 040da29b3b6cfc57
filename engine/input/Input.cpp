#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputRecorder.h"

namespace engine {

void Input::Queue(InputEvent event) {
    if (recorder_) recorder_->Event(framesBegun_ + 1, event);
    queue_.push_back(std::move(event));
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a minimised window reports 0 x 0; keep the last real size
    screenWidth_ = width;
    screenHeight_ = height;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

Touch* Input::FindTouchMutable(int fingerId) {
    return const_cast<Touch*>(static_cast<const Input*>(this)->FindTouch(fingerId));
}

bool Input::GetMouseButton(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && !IsOver(*t);
}

bool Input::GetMouseButtonDown(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) const {
    const Touch* t = button == 0 ? FindTouch(0) : nullptr;
    return t && IsOver(*t);
}

void Input::StartFrame() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), IsOver), touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    for (KeyState& k : keys_) k.down = k.up = false;
    taps_.clear();
    waiting_.clear();
    wheel_ = 0.0f;
    clockSet_.reset();
}

void Input::BeginFrame() {
    ++framesBegun_;
    StartFrame();
    // The two lists trade places every frame and keep their room, so queueing events never allocates
    // once they have held a busy frame's worth.
    pending_.swap(queue_);
    queue_.clear();
    for (InputEvent& e : pending_) {
        switch (e.type) {
            case InputEvent::Type::Touch: {
                bool waits = std::find(waiting_.begin(), waiting_.end(), e.fingerId) != waiting_.end();
                if (!waits && ApplyTouch(e)) break;
                if (!waits) waiting_.push_back(e.fingerId);
                queue_.push_back(std::move(e));
                break;
            }
            case InputEvent::Type::Key:
                ApplyKey(e);
                break;
            case InputEvent::Type::Screen:
                SetScreenSize(e.width, e.height);
                break;
            case InputEvent::Type::Tap:
                taps_.push_back(std::move(e.widget));
                break;
            case InputEvent::Type::Wheel:
                wheel_ += e.wheel;
                break;
            case InputEvent::Type::Clock:
                clockSet_ = e.clock;
                break;
        }
    }
    pending_.clear();
}

bool Input::ApplyTouch(const InputEvent& e) {
    Touch* t = FindTouchMutable(e.fingerId);
    if (t && Settled(*t)) return false;  // its Began or Ended must be seen for a frame first
    switch (e.phase) {
        case TouchPhase::Began:
            // A second Began for a finger that is down only moves it.
            if (!t) {
                touches_.push_back(Touch{e.fingerId, e.position, Vector2(0.0f), TouchPhase::Began});
                if (e.fingerId == 0) mousePosition_ = e.position;
                return true;
            }
            [[fallthrough]];
        case TouchPhase::Moved:
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (e.fingerId == 0) mousePosition_ = e.position;  // a mouse moving without its button too
            if (!t) return true;                               // a finger that is not down: nothing to move
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
            return true;
        case TouchPhase::Stationary:
            return true;  // not an event: no news is stationary
    }
    return true;
}

void Input::ApplyKey(const InputEvent& e) {
    KeyState& k = keys_[Index(e.key)];
    if (e.down && !k.held) {
        k.held = true;
        k.down = true;
    } else if (!e.down && k.held) {
        // A release without its press (the press went to another window) is not a key press of ours.
        k.held = false;
        k.up = true;
    }
}

}  // namespace engine
