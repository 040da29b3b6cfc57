#pragma once
// BrowserStats: what the running loop tells the page about itself, for the developer's console and the
// browser tests: frames run, when the first one ran, how long the last frames took (the work in the
// frame, and the time from one frame to the next), what the last frame drew and at what size its 3D scene
// was drawn, how often the back key was
// released, and the last touch changes the game saw, in the game's own coordinates. The page reads it as
// JSON through window.ringfallStats().
#include <array>
#include <deque>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class BrowserStats {
public:
    static constexpr int kTimedFrames = 240;
    static constexpr size_t kTouchLog = 64;

    struct Frame {
        double startMs = 0.0;  // the page's performance.now() when the frame started
        double workMs = 0.0;
        double intervalMs = 0.0;  // since the frame before; 0 for the first
        int cameras = 0;
        int draws = 0;
        int uiDraws = 0;
        int sceneWidth = 0;
        int sceneHeight = 0;
    };

    // One finished frame and the input it saw.
    void Record(const Frame& frame, const Input& input);

    int Frames() const { return frames_; }
    std::string Json() const;

private:
    struct TouchSeen {
        int frame;
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };

    int frames_ = 0;
    double firstFrameMs_ = 0.0;
    std::array<Frame, kTimedFrames> timings_{};
    Frame last_;
    int backReleases_ = 0;
    std::deque<TouchSeen> touches_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace engine
