/*
 * Turns queued input events into script lines, each starting with the number of the frame that
 * applies the event. Lines made before the first FrameStarts gather in pending_, because the head
 * needs a screen size that arrives with that call; later lines go straight to text_. With a file,
 * FrameEnds writes text_ out and empties it. Touches are checked against down_, since the script
 * reader refuses a second press of a finger or a release of one that is not down.
 */
#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// Enough digits that a float reads back as the same float; whole pixels print without a point.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string Position(Vector2 p) {
    return Number(p.x) + " " + Number(p.y);
}

// A "date" line's day and time, in local time as the script reads it (a date a script set is a whole minute).
std::string LocalMinute(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& file, const Start& start,
                                                   std::string& error) {
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) {
        error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    auto recorder = std::make_unique<InputRecorder>(start);
    // The recorder owns the handle from here; its destructor closes it.
    recorder->file_ = f;
    recorder->path_ = file;
    return recorder;
}

InputRecorder::~InputRecorder() {
    // Writes the lines added since the last FrameEnds. Lines still in pending_ are not written.
    Flush();
    if (file_) std::fclose(file_);
}

void InputRecorder::Line(int frame, const std::string& what) {
    std::string& out = started_ ? text_ : pending_;
    out += std::to_string(frame) + " " + what + "\n";
}

std::string InputRecorder::Touch(const InputEvent& e) {
    const int id = e.fingerId;
    auto at = std::find(down_.begin(), down_.end(), id);
    const bool down = at != down_.end();
    const std::string finger = "touch " + std::to_string(id) + " ";
    const std::string where = Position(e.position);
    switch (e.phase) {
        case TouchPhase::Began:
            if (down) return id == 0 ? "move " + where : finger + "moved " + where;  // it only moves
            down_.push_back(id);
            return id == 0 ? "down " + where : finger + "began " + where;
        case TouchPhase::Moved:
            if (down || id == 0) return id == 0 ? "move " + where : finger + "moved " + where;
            return {};  // a finger that is not down does nothing
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The mouse's pointer moves even when its button was not down.
            if (!down) return id == 0 ? "move " + where : std::string();
            down_.erase(at);
            // The script has no mouse word for a cancel, so a canceled finger 0 goes on to be
            // written as "touch 0 canceled x y".
            if (id == 0 && e.phase == TouchPhase::Ended) return "up " + where;
            return finger + (e.phase == TouchPhase::Ended ? "ended " : "canceled ") + where;
        case TouchPhase::Stationary:
            return {};
    }
    return {};
}

void InputRecorder::Event(int frame, const InputEvent& e) {
    std::string what;
    switch (e.type) {
        case InputEvent::Type::Touch:
            what = Touch(e);
            break;
        case InputEvent::Type::Key:
            what = std::string("key ") + KeyCodeName(e.key) + (e.down ? " down" : " up");
            break;
        case InputEvent::Type::Screen:
            if (e.width < 1 || e.height < 1) return;  // the game keeps its last real size
            what = "screen " + std::to_string(e.width) + " " + std::to_string(e.height);
            break;
        case InputEvent::Type::Tap:
            what = "tap " + e.widget;
            break;
        case InputEvent::Type::Wheel:
            what = "wheel " + Number(e.wheel);
            break;
        case InputEvent::Type::Clock:
            what = "date " + LocalMinute(e.clock);
            break;
    }
    // Touch gives an empty string for an event that would change nothing, such as a release of
    // finger 3 when it is not down.
    if (!what.empty()) Line(frame, what);
}

void InputRecorder::FrameStarts(int frame, float seconds, int screenWidth, int screenHeight) {
    if (!started_) {
        started_ = true;
        text_ += "# Ringfall input, recorded; replay: ringfall --headless --frames N --input FILE\n";
        text_ += "seed " + std::to_string(start_.seed) + "\n";
        text_ += "clock " + std::to_string(start_.clock) + "\n";
        text_ += "screen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
        // The reader refuses a head line once it has met an event, so these lines must follow the
        // head.
        text_ += pending_;
        pending_.clear();
    }
    // A frame without a "dt" line replays with kFrameSeconds, so the comparison is exact: even the
    // smallest difference needs its line.
    if (seconds != ScriptedInput::kFrameSeconds) Line(frame, "dt " + Number(seconds));
}

void InputRecorder::FrameEnds() {
    Flush();
}

void InputRecorder::Flush() {
    // Without a file this return leaves text_ uncleared, which is how Text() comes to hold the
    // whole script.
    if (!file_ || failed_) return;
    if (!text_.empty() && std::fputs(text_.c_str(), file_) < 0) failed_ = true;
    // Moves the lines out of the C library's buffer, where a killed process would lose them.
    if (!failed_ && std::fflush(file_) != 0) failed_ = true;
    if (failed_) Log::Error("cannot write the recording " + path_.string() + ": " + std::strerror(errno));
    text_.clear();
}

}  // namespace engine
