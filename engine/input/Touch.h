#pragma once
// Touch: one finger on the screen as the game sees it in a frame. Positions are screen pixels with the
// origin at the bottom-left corner and y up, as on the phone. The mouse is finger 0.
#include "engine/core/Math.h"

namespace engine {

// Began and Ended each last exactly one frame; a finger with no news in a frame is Stationary.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
