/*
 * Keeps running figures about finished frames and turns them into one JSON object on request.
 * Record folds each frame into counters, a ring of recent timings and a bounded touch log. Json
 * only reads that state, so averages are worked out when the page asks and not on every frame.
 */
#include "engine/app/browser/BrowserStats.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

void BrowserStats::Record(const Frame& frame, const Input& input) {
    if (frames_ == 0) firstFrameMs_ = frame.startMs;
    // The ring overwrites its oldest entry: with kTimedFrames at 240, the 241st frame (frames_
    // still 240 here) lands in slot 0.
    timings_[static_cast<size_t>(frames_ % kTimedFrames)] = frame;
    last_ = frame;
    ++frames_;
    if (input.BackKeyReleased()) ++backReleases_;
    screenWidth_ = input.screenWidth();
    screenHeight_ = input.screenHeight();
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Stationary) continue;
        // frames_ has already gone up, so a touch in the very first frame is logged as frame 1.
        touches_.push_back({frames_, t.fingerId, t.phase, t.position});
        if (touches_.size() > kTouchLog) touches_.pop_front();
    }
}

std::string BrowserStats::Json() const {
    int timed = std::min(frames_, kTimedFrames);
    double work = 0.0, workMax = 0.0, interval = 0.0;
    int intervals = 0;  // the first frame has none before it
    for (int i = 0; i < timed; ++i) {
        const Frame& f = timings_[static_cast<size_t>(i)];
        work += f.workMs;
        workMax = std::max(workMax, f.workMs);
        // Frames without a positive interval stay out of the average, so the divisor can be
        // smaller than timed.
        if (f.intervalMs > 0.0) {
            interval += f.intervalMs;
            ++intervals;
        }
    }
    nlohmann::json touches = nlohmann::json::array();
    for (const TouchSeen& t : touches_) {
        nlohmann::json touch;
        touch["frame"] = t.frame;
        touch["id"] = t.fingerId;
        touch["phase"] = TouchPhaseName(t.phase);
        touch["x"] = t.position.x;
        touch["y"] = t.position.y;
        touches.push_back(touch);
    }
    nlohmann::json out;
    out["frames"] = frames_;
    out["firstFrameMs"] = firstFrameMs_;
    out["screen"] = {screenWidth_, screenHeight_};
    out["timedFrames"] = timed;
    out["workMs"] = timed ? work / timed : 0.0;
    out["workMaxMs"] = workMax;
    out["intervalMs"] = intervals ? interval / intervals : 0.0;
    out["cameras"] = last_.cameras;
    out["draws"] = last_.draws;
    out["uiDraws"] = last_.uiDraws;
    out["scene"] = {last_.sceneWidth, last_.sceneHeight};
    out["backReleases"] = backReleases_;
    out["touches"] = touches;
    return out.dump();
}

}  // namespace engine
