#pragma once
// BrowserStats: what the running loop tells the page about itself, for the developer's console and the
// browser tests: frames run, how long the last frames took (the work in the frame, and the time between
// frames), when the first frame ran, and the last touch changes the game saw, in the game's own coordinates.
// The page reads it as JSON through window.ringfallStats().
#include <array>
#include <deque>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class BrowserStats {
public:
    static constexpr int kTimedFrames = 240;
    static constexpr size_t kTouchLog = 64;

    // One finished frame that started at `startMs` (the page's performance.now()): the milliseconds its work
    // took and since the frame before, and the input it saw.
    void Record(double startMs, double workMs, double intervalMs, const Input& input);

    int Frames() const { return frames_; }
    std::string Json() const;

private:
    struct TouchSeen {
        int frame;
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    struct Timing {
        double workMs = 0.0;
        double intervalMs = 0.0;
    };

    int frames_ = 0;
    double firstFrameMs_ = 0.0;
    std::array<Timing, kTimedFrames> timings_{};
    std::deque<TouchSeen> touches_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace engine
