#pragma once
// ScriptedInput: the player's input for a headless run, read from a text file with one event per line,
// keyed by the frame it arrives in (frame 1 is the first frame of the run). The README describes the
// format; in short:
//
//   # a comment (also after an event)
//   screen 1080 1920          the screen size from the start of the run (also "N screen W H" later)
//   30 down 540 960           the mouse button goes down: touch 0 begins
//   31 move 600 960           the mouse moves: touch 0 moves while the button is down
//   40 up 600 960             the mouse button goes up: touch 0 ends
//   50 touch 1 began 100 200  any finger: began, moved, ended or canceled
//   60 back                   the back key is pressed and released
//   65 key left down          a key goes down (or up); the names are KeyCodeName's
//   70 tap HUD/PauseButton    a UI widget pressed by name (the UI resolves the name)
//   80 dt 0.0213              frame 80 lasts 21.3 ms (every other frame lasts 1/60 s)
//   85 wheel -3               the mouse wheel turns 3 notches towards the player (down a list)
//   90 date 2019-03-06 23:59  the phone's clock is set to this local day and time (noon without a time)
//   seed 7                    (before every event) the seed the run was recorded with
//   clock 1767225600          (before every event) the wall clock at the start, seconds since 1970
//
// Frames never go backwards from one line to the next, and a finger must be down before it moves or ends.
// A bad line fails the whole file with an error "FILE:LINE: what is wrong", in which bytes that are not
// printable text are written as \xNN. A file over kMaxFileBytes is refused before it is read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

class ScriptedInput {
public:
    struct Entry {
        int frame = 0;
        int line = 0;
        InputEvent event;
    };
    static constexpr int kMaxScreenSide = 16384;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;  // a frame without a "dt" line
    static constexpr float kMaxFrameSeconds = 60.0f;
    // Hours of events at several a frame; a bigger file is not an input script.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // Parses a script's text; `sourceName` names it in errors. None, with `error` set, on a bad line.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string_view sourceName,
                                              std::string& error);
    static std::optional<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);

    // The size of a "screen" line without a frame, to set before the run starts.
    const std::optional<std::pair<int, int>>& initialScreen() const { return initialScreen_; }
    // The seed and the wall clock the run was recorded with, when the script says.
    const std::optional<uint64_t>& seed() const { return seed_; }
    const std::optional<int64_t>& clock() const { return clock_; }
    // Every event in file order (so also in frame order).
    const std::vector<Entry>& entries() const { return entries_; }
    std::span<const Entry> EntriesAt(int frame) const;
    int LastFrame() const;
    // How long `frame` lasts.
    float FrameSeconds(int frame) const;

    // Queues the events of `frame` on `input`.
    void Feed(Input& input, int frame) const;

private:
    // A line without a frame number ("screen", "seed", "clock"); false with `error` set.
    bool ReadHead(std::string_view line, std::string& error);
    bool HasHead(std::string_view keyword) const;

    std::optional<std::pair<int, int>> initialScreen_;
    std::optional<uint64_t> seed_;
    std::optional<int64_t> clock_;
    std::vector<Entry> entries_;
    std::vector<std::pair<int, float>> frameSeconds_;  // frames that do not last kFrameSeconds, in order
};

}  // namespace engine
