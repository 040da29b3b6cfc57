#pragma once
// InputRecorder: writes what the player did as an input script, in the format ScriptedInput reads (the
// README describes it), so that a run in a window or a browser can be replayed headless to the same trace.
//
// Input hands it every event the platform queues, with the frame that applies it; the frame loop
// (AppFrame) tells it when each frame starts and how long it lasts, and a frame that did not last exactly
// 1/60 s gets a "dt" line. The script begins with what a replay must start from: the seed, the wall clock
// and the screen size at the first frame. Lines reach the file at the end of each frame, so a run that is
// killed keeps its recording up to its last whole frame. Without a file the script is kept in memory
// (the browser hands it to the page).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    // Where the recorded run starts.
    struct Start {
        uint64_t seed = 1;
        int64_t clock = 0;  // the wall clock at the start, in seconds since 1970
    };

    // Keeps the script in memory (Text()).
    explicit InputRecorder(const Start& start) : start_(start) {}
    // Writes the script to `file` (replaced if it exists); none, with `error` naming the file, when it
    // cannot be created.
    static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& file, const Start& start,
                                               std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // An event queued for `frame`.
    void Event(int frame, const InputEvent& event);
    // Frame `frame` starts and lasts `seconds`; the first frame writes the head with this screen size.
    void FrameStarts(int frame, float seconds, int screenWidth, int screenHeight);
    // The frame is over: its lines go to the file.
    void FrameEnds();

    // The script so far (in memory only; a file's script is on disk).
    const std::string& Text() const { return text_; }
    // True once a line could not be written; logged once.
    bool Failed() const { return failed_; }

private:
    void Line(int frame, const std::string& what);
    std::string Touch(const InputEvent& e);
    void Flush();

    Start start_;
    bool started_ = false;
    std::string pending_;  // lines of events queued before the first frame, written after the head
    std::string text_;     // in memory: the whole script; with a file: the lines of this frame
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    bool failed_ = false;
    // The fingers down as the script has them, so that every line written reads back as it was meant.
    std::vector<int> down_;
};

}  // namespace engine
