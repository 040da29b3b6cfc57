#include "engine/app/browser/BrowserStats.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

void BrowserStats::Record(double startMs, double workMs, double intervalMs, const Input& input) {
    if (frames_ == 0) firstFrameMs_ = startMs;
    timings_[static_cast<size_t>(frames_ % kTimedFrames)] = {workMs, intervalMs};
    ++frames_;
    screenWidth_ = input.screenWidth();
    screenHeight_ = input.screenHeight();
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Stationary) continue;
        touches_.push_back({frames_, t.fingerId, t.phase, t.position});
        if (touches_.size() > kTouchLog) touches_.pop_front();
    }
}

std::string BrowserStats::Json() const {
    // The first frame has no interval before it, so intervals are averaged over the frames after it.
    int timed = std::min(frames_, kTimedFrames);
    double work = 0.0, workMax = 0.0, interval = 0.0;
    int intervals = 0;
    for (int i = 0; i < timed; ++i) {
        const Timing& t = timings_[static_cast<size_t>(i)];
        work += t.workMs;
        workMax = std::max(workMax, t.workMs);
        if (t.intervalMs > 0.0) {
            interval += t.intervalMs;
            ++intervals;
        }
    }
    nlohmann::json touches = nlohmann::json::array();
    for (const TouchSeen& t : touches_) {
        touches.push_back({{"frame", t.frame},
                           {"id", t.fingerId},
                           {"phase", TouchPhaseName(t.phase)},
                           {"x", t.position.x},
                           {"y", t.position.y}});
    }
    nlohmann::json out = {
        {"frames", frames_},    {"screen", {screenWidth_, screenHeight_}},
        {"timedFrames", timed}, {"workMs", timed ? work / timed : 0.0},
        {"workMaxMs", workMax}, {"intervalMs", intervals ? interval / intervals : 0.0},
        {"touches", touches},
    };
    return out.dump();
}

}  // namespace engine
