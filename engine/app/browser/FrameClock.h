#pragma once
// FrameClock: turns the browser's frame timestamps (milliseconds) into frame lengths for the game. The
// first frame counts as 1/60 s; a clock that steps back gives 0; a long gap (the tab was hidden, the
// debugger paused the page) counts as one slow frame of kMaxFrameSeconds, so the game resumes where it
// was instead of running seconds of catch-up in one frame. After a pause the clock starts over: the time
// away is no frame at all.
namespace engine {

class FrameClock {
public:
    static constexpr double kFirstFrameSeconds = 1.0 / 60.0;
    static constexpr double kMaxFrameSeconds = 0.1;

    // The length of the frame that starts at `nowMs`.
    float Tick(double nowMs) {
        double seconds = started_ ? (nowMs - lastMs_) / 1000.0 : kFirstFrameSeconds;
        started_ = true;
        lastMs_ = nowMs;
        if (!(seconds > 0.0)) return 0.0f;  // NaN too
        return static_cast<float>(seconds < kMaxFrameSeconds ? seconds : kMaxFrameSeconds);
    }

    // The next frame is a first frame again.
    void Restart() { started_ = false; }

private:
    bool started_ = false;
    double lastMs_ = 0.0;
};

}  // namespace engine
