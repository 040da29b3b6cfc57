/*
 * Parses an input script into events and frame lengths, and queues the events of a given frame
 * into an Input. Parse strips comments, passes lines without a frame number to ReadHead, stores
 * "dt" lines in frameSeconds_ and hands the other lines to a LineReader, which checks them against
 * the map of fingers that are down. That map lives in Parse, so it carries over from line to line.
 * The first error ends the parse. Frames may not go backwards, so entries_ and frameSeconds_ stay
 * sorted, and the lookups by frame rely on that for their binary searches.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// The result is a view into s, empty when s is all blanks. Counting \r as a blank lets files with
// Windows line ends parse like others.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The tokens are views into s, so its text must outlive them. A run of blanks separates once: "12
// down 5 6" gives four tokens, and a blank string gives none.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        size_t b = s.find_first_not_of(" \t\r", i);
        if (b == std::string_view::npos) break;
        size_t e = s.find_first_of(" \t\r", b);
        if (e == std::string_view::npos) e = s.size();
        out.push_back(s.substr(b, e - b));
        i = e;
    }
    return out;
}

bool ParseInt(std::string_view token, int min, int max, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be used up: for "12px" from_chars stops at the p, so the token is
    // refused. A number too large for an int is reported through ec. out is written on success
    // only.
    if (ec != std::errc() || end != token.data() + token.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseCoordinate(std::string_view token, float& out) {
    // from_chars for floats is missing from some standard libraries we build with; strtof on a copy is
    // exact enough for pixels.
    std::string copy(token);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    // strtof itself accepts "nan" and "inf" and turns an overflowing number into infinity;
    // isfinite refuses these. A token with trailing text, such as "5x", leaves end short of the
    // copy's end.
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// The text with every byte that is not printable ASCII or part of a UTF-8 character written as \xNN, so
// that an error quoting a binary file cannot put control codes on the player's terminal.
std::string Printable(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 1;
        // A character cut off by the end of the text, or lacking a continuation byte (binary
        // 10xxxxxx), is not whole. Its first byte is then escaped alone and the scan goes on at
        // the next byte. The bytes C3 A9 are copied as one character, while C3 before a space
        // comes out as \xC3 and the space.
        bool whole = length > 1 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole) {
            out.append(text.substr(i, length));
            i += length;
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++i;
        }
    }
    return out;
}

// Reads one line after its frame number, remembering which fingers are down between lines.
class LineReader {
public:
    // Keeps a reference to the map, which must outlive the reader. line is stored for a finger
    // that goes down, so that a later error can point back to it.
    LineReader(std::map<int, int>& down, int line) : down_(down), line_(line) {}

    // The event of `verb args`, or none with `error` set.
    std::optional<InputEvent> Read(std::string_view rest, std::string& error);

private:
    std::optional<InputEvent> Touch(int finger, TouchPhase phase, std::span<const std::string_view> xy,
                                    std::string_view what, std::string& error);
    std::optional<InputEvent> Finger(std::span<const std::string_view> args, std::string& error);
    std::optional<InputEvent> Tap(std::string_view name, std::string& error);
    std::optional<InputEvent> Key(std::span<const std::string_view> args, std::string& error);
    std::optional<InputEvent> Screen(std::span<const std::string_view> args, std::string& error);
    std::optional<InputEvent> Wheel(std::span<const std::string_view> args, std::string& error);
    std::optional<InputEvent> Date(std::span<const std::string_view> args, std::string& error);

    std::map<int, int>& down_;  // finger -> line where it went down
    int line_;
};

// Each path that returns none has set error first, which Parse relies on for its message.
std::optional<InputEvent> LineReader::Read(std::string_view rest, std::string& error) {
    std::vector<std::string_view> t = Split(rest);
    if (t.empty()) {
        error = "a frame number needs an event after it";
        return std::nullopt;
    }
    std::string_view verb = t[0];
    // t holds at least the verb here, so the pointer is valid; a verb on its own gives an empty
    // span.
    std::span<const std::string_view> args(t.data() + 1, t.size() - 1);
    if (verb == "down") return Touch(0, TouchPhase::Began, args, "down", error);
    if (verb == "move") return Touch(0, TouchPhase::Moved, args, "move", error);
    if (verb == "up") return Touch(0, TouchPhase::Ended, args, "up", error);
    if (verb == "touch") return Finger(args, error);
    if (verb == "back") {
        if (!args.empty()) {
            error = "'back' takes nothing after it, found '" + std::string(args[0]) + "'";
            return std::nullopt;
        }
        // This is the press alone; Parse adds the release as a second entry for the same frame.
        return InputEvent::MakeKey(KeyCode::Escape, true);
    }
    // verb is a view into rest, so the pointer difference is its offset. For " tap Main  Menu"
    // that is 1, plus 3 for the verb, and the text from 4 on is trimmed to "Main  Menu". Joining
    // the tokens again would lose the double space.
    if (verb == "tap") {
        // The name is the rest of the line, so it may hold spaces.
        return Tap(Trim(rest.substr(static_cast<size_t>(verb.data() - rest.data()) + verb.size())), error);
    }
    if (verb == "screen") return Screen(args, error);
    if (verb == "key") return Key(args, error);
    if (verb == "wheel") return Wheel(args, error);
    if (verb == "date") return Date(args, error);
    error = "unknown event '" + std::string(verb) +
            "' (down, move, up, touch, back, key, tap, screen, wheel, date or dt)";
    return std::nullopt;
}

std::optional<InputEvent> LineReader::Touch(int finger, TouchPhase phase,
                                            std::span<const std::string_view> xy, std::string_view what,
                                            std::string& error) {
    Vector2 p;
    if (xy.size() != 2 || !ParseCoordinate(xy[0], p.x) || !ParseCoordinate(xy[1], p.y)) {
        error = "'" + std::string(what) + "' needs a position: two numbers x y in screen pixels";
        return std::nullopt;
    }
    std::string who = what == "touch" ? "touch " + std::to_string(finger) : std::string("the mouse button");
    auto it = down_.find(finger);
    if (phase == TouchPhase::Began) {
        if (it != down_.end()) {
            error = who + " is already down (since line " + std::to_string(it->second) + ")";
            return std::nullopt;
        }
        down_[finger] = line_;
    } else if (it == down_.end()) {
        // The mouse may move without its button; a finger cannot move without touching.
        if (!(phase == TouchPhase::Moved && what == "move")) {
            error = who + " is not down";
            return std::nullopt;
        }
    } else if (phase != TouchPhase::Moved) {
        // The finger was down and this is its Ended or Canceled, so it may begin again on a later
        // line.
        down_.erase(it);
    }
    return InputEvent::MakeTouch(finger, phase, p);
}

std::optional<InputEvent> LineReader::Finger(std::span<const std::string_view> args, std::string& error) {
    static const std::pair<std::string_view, TouchPhase> kPhases[] = {{"began", TouchPhase::Began},
                                                                      {"moved", TouchPhase::Moved},
                                                                      {"ended", TouchPhase::Ended},
                                                                      {"canceled", TouchPhase::Canceled}};
    int finger = 0;
    if (args.empty() || !ParseInt(args[0], 0, INT_MAX, finger)) {
        error = "'touch' needs a finger number (0 or more), then a phase and x y";
        return std::nullopt;
    }
    if (args.size() < 2) {
        error = "'touch " + std::string(args[0]) + "' needs a phase: began, moved, ended or canceled";
        return std::nullopt;
    }
    for (const auto& [name, phase] : kPhases) {
        // args has at least two items by now, so subspan(2) is valid; it may be empty, and Touch
        // then reports the missing position.
        if (args[1] == name) return Touch(finger, phase, args.subspan(2), "touch", error);
    }
    error = "unknown touch phase '" + std::string(args[1]) + "' (began, moved, ended or canceled";
    error += args[1] == "stationary" ? "; a finger with no event in a frame is stationary)" : ")";
    return std::nullopt;
}

std::optional<InputEvent> LineReader::Tap(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "'tap' needs the name of a widget";
        return std::nullopt;
    }
    return InputEvent::MakeTap(std::string(name));
}

std::optional<InputEvent> LineReader::Key(std::span<const std::string_view> args, std::string& error) {
    KeyCode key = KeyCode::Escape;
    if (args.empty() || !KeyCodeFromName(args[0], key)) {
        error = "'key' needs a key: ";
        // The list is built from the key table, so a key added there appears in the message too.
        for (int i = 0; i < kKeyCodeCount; ++i)
            error += std::string(i ? ", " : "") + KeyCodeName(static_cast<KeyCode>(i));
        if (!args.empty()) error += " (not '" + std::string(args[0]) + "')";
        return std::nullopt;
    }
    if (args.size() != 2 || (args[1] != "down" && args[1] != "up")) {
        error = "'key " + std::string(args[0]) + "' needs 'down' or 'up' after it";
        return std::nullopt;
    }
    return InputEvent::MakeKey(key, args[1] == "down");
}

std::optional<InputEvent> LineReader::Screen(std::span<const std::string_view> args, std::string& error) {
    int w = 0, h = 0;
    const int max = ScriptedInput::kMaxScreenSide;
    if (args.size() != 2 || !ParseInt(args[0], 1, max, w) || !ParseInt(args[1], 1, max, h)) {
        error = "'screen' needs a width and a height in pixels, each from 1 to " + std::to_string(max);
        return std::nullopt;
    }
    return InputEvent::MakeScreen(w, h);
}

std::optional<InputEvent> LineReader::Wheel(std::span<const std::string_view> args, std::string& error) {
    float notches = 0.0f;
    // ParseCoordinate has refused NaN already, which would otherwise slip past the range test,
    // since a comparison with NaN is false.
    if (args.size() != 1 || !ParseCoordinate(args[0], notches) || std::abs(notches) > 1000.0f) {
        error = "'wheel' needs the notches turned: a number from -1000 to 1000 (positive: towards the top)";
        return std::nullopt;
    }
    return InputEvent::MakeWheel(notches);
}

// "YYYY-MM-DD" and an optional "HH:MM", in the machine's local time, as the phone's clock would be set.
std::optional<InputEvent> LineReader::Date(std::span<const std::string_view> args, std::string& error) {
    const char* usage = "'date' needs a day YYYY-MM-DD (years 1971 to 9999) and may add a time HH:MM";
    // A date without a time means noon, because hour keeps its 12 unless a second argument
    // replaces it.
    int year = 0, month = 0, day = 0, hour = 12, minute = 0;
    auto number = [](std::string_view text, int lo, int hi, int& out) {
        return !text.empty() && text.size() <= 4 && ParseInt(text, lo, hi, out);
    };
    // The length is tested first, so the fixed positions that follow exist: in "2024-05-17" the
    // year starts at 0, the month at 5 and the day at 8. The day is checked against 31 only; the
    // length of the month is left to the mktime step below.
    if (args.empty() || args.size() > 2 || args[0].size() != 10 || args[0][4] != '-' || args[0][7] != '-' ||
        !number(args[0].substr(0, 4), 1971, 9999, year) || !number(args[0].substr(5, 2), 1, 12, month) ||
        !number(args[0].substr(8, 2), 1, 31, day)) {
        error = usage;
        return std::nullopt;
    }
    if (args.size() == 2 &&
        (args[1].size() != 5 || args[1][2] != ':' || !number(args[1].substr(0, 2), 0, 23, hour) ||
         !number(args[1].substr(3, 2), 0, 59, minute))) {
        error = usage;
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that day.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // mktime does not refuse an impossible day but carries it over: 2023-02-30 becomes 2 March, so
    // tm_mday reads 2 instead of 30. A result of -1 means failure, and cannot be a real time here
    // because the years start at 1971.
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mday != day) {
        error = "'date': " + std::string(args[0]) + " is not a day of the calendar";
        return std::nullopt;
    }
    return InputEvent::MakeClock(static_cast<int64_t>(seconds));
}

}  // namespace

// Reads the script line by line and returns it, or none at the first bad line with the source name
// and line number in error. Head lines must come before the first event or "dt" line.
std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view sourceName,
                                                  std::string& error) {
    ScriptedInput script;
    std::map<int, int> down;
    int lineNumber = 0;
    // The message may quote text from the file, so it goes through Printable.
    auto fail = [&](const std::string& what) {
        error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + Printable(what);
        return std::nullopt;
    };
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before any
        // parsing, so a widget name cannot contain '#'. line and its tokens are views into raw and
        // hold for this pass of the loop; events keep their own copy of a name.
        std::string_view line = Trim(std::string_view(raw).substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::vector<std::string_view> tokens = Split(line);
        if (tokens[0] == "screen" || tokens[0] == "seed" || tokens[0] == "clock") {
            if (!script.entries_.empty() || !script.frameSeconds_.empty() || script.HasHead(tokens[0]))
                return fail("a '" + std::string(tokens[0]) +
                            "' line without a frame belongs to the start: it comes once, before every event" +
                            (tokens[0] == "screen" ? " (write 'FRAME screen W H' for a later change)" : ""));
            std::string why;
            if (!script.ReadHead(line, why)) return fail(why);
            continue;
        }
        int frame = 0;
        if (!ParseInt(tokens[0], 1, INT_MAX, frame))
            return fail("a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not '" +
                        std::string(tokens[0]) + "'");
        // An equal frame is allowed, so several events can share one. LastFrame is 0 at the start,
        // which lets any first frame through.
        if (frame < script.LastFrame())
            return fail("frame " + std::to_string(frame) + " comes after frame " +
                        std::to_string(script.LastFrame()) + "; frames must not go backwards");
        if (tokens.size() > 1 && tokens[1] == "dt") {
            float seconds = 0.0f;
            if (tokens.size() != 3 || !ParseCoordinate(tokens[2], seconds) || seconds < 0.0f ||
                seconds > kMaxFrameSeconds)
                return fail("'dt' needs the frame's length in seconds, from 0 to " +
                            std::to_string(static_cast<int>(kMaxFrameSeconds)));
            // Frames do not go backwards, so an earlier length for this frame can only be the last
            // one stored.
            if (!script.frameSeconds_.empty() && script.frameSeconds_.back().first == frame)
                return fail("frame " + std::to_string(frame) + " has a length already");
            script.frameSeconds_.emplace_back(frame, seconds);
            continue;
        }
        LineReader reader(down, lineNumber);
        std::string why;
        // line is trimmed, so its first token starts at 0 and this leaves the rest from just after
        // the frame number.
        auto e = reader.Read(line.substr(tokens[0].size()), why);
        if (!e) return fail(why);
        script.entries_.push_back(Entry{frame, lineNumber, *e});
        // The back key is pressed and released within its frame.
        if (tokens.size() > 1 && tokens[1] == "back")
            script.entries_.push_back(Entry{frame, lineNumber, InputEvent::MakeKey(e->key, false)});
    }
    return script;
}

bool ScriptedInput::ReadHead(std::string_view line, std::string& error) {
    std::vector<std::string_view> t = Split(line);
    if (t[0] == "screen") {
        std::map<int, int> none;
        // Reuses the reader's check of "screen W H". That verb touches neither the finger map nor
        // the line number, so an empty map and 0 will do.
        std::optional<InputEvent> e = LineReader(none, 0).Read(line, error);
        if (!e) return false;
        initialScreen_ = std::pair{e->width, e->height};
        return true;
    }
    // Reads the single argument into either integer type. For the unsigned seed from_chars does
    // not accept a minus sign; for the signed clock the test for value >= 0 refuses negative
    // numbers. A value beyond the type's range fails through ec.
    auto number = [&](auto& value) {
        if (t.size() == 2) {
            auto [end, ec] = std::from_chars(t[1].data(), t[1].data() + t[1].size(), value);
            if (ec == std::errc() && end == t[1].data() + t[1].size() && value >= 0) return true;
        }
        error = "'" + std::string(t[0]) + "' needs one whole number" +
                (t[0] == "seed" ? " from 0 to 2^64-1" : " of seconds since 1970");
        return false;
    };
    if (t[0] == "seed") {
        uint64_t seed = 0;
        if (!number(seed)) return false;
        seed_ = seed;
        return true;
    }
    int64_t clock = 0;
    if (!number(clock)) return false;
    clock_ = clock;
    return true;
}

bool ScriptedInput::HasHead(std::string_view keyword) const {
    if (keyword == "screen") return initialScreen_.has_value();
    if (keyword == "seed") return seed_.has_value();
    return keyword == "clock" && clock_.has_value();
}

// The latest frame named by an event or a length, or 0 for neither. With events up to frame 12 and
// a "dt" for frame 15 it is 15.
int ScriptedInput::LastFrame() const {
    const int events = entries_.empty() ? 0 : entries_.back().frame;
    const int lengths = frameSeconds_.empty() ? 0 : frameSeconds_.back().first;
    return std::max(events, lengths);
}

// lower_bound finds the first length at or after frame, so the frame must be compared again. With
// lengths for 3 and 7, asking for 5 lands on 7 and gives the default.
float ScriptedInput::FrameSeconds(int frame) const {
    auto it = std::lower_bound(frameSeconds_.begin(), frameSeconds_.end(), frame,
                               [](const std::pair<int, float>& e, int f) { return e.first < f; });
    return it != frameSeconds_.end() && it->first == frame ? it->second : kFrameSeconds;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Tested before opening, because on some systems a folder opens as a stream without an error
    // and would fail later, when read.
    if (std::filesystem::is_directory(file, ec)) {
        error = "cannot read input file " + file.string() + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read input file " + file.string() +
                (std::filesystem::exists(file, ec) ? ": permission denied" : ": no such file");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before the read, so a file found to be over the limit is not loaded into memory.
    if (!ec && size > kMaxFileBytes) {
        error = "input file " + file.string() + " is too large (" + std::to_string(size) +
                " bytes; an input script may have up to " + std::to_string(kMaxFileBytes) + ")";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

// The events of one frame, in script order, as a view into entries_ that holds while the script
// lives unchanged. For entries at frames 2, 5, 5 and 9, frame 5 gives first at index 1 and last at
// 3, so two entries; frame 4 gives an empty span.
std::span<const ScriptedInput::Entry> ScriptedInput::EntriesAt(int frame) const {
    auto first = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                  [](const Entry& e, int f) { return e.frame < f; });
    auto last =
        std::upper_bound(first, entries_.end(), frame, [](int f, const Entry& e) { return f < e.frame; });
    // Pointer and count: emscripten's libc++ has no span constructor from an iterator pair.
    return {entries_.data() + (first - entries_.begin()), static_cast<size_t>(last - first)};
}

// Queued events take effect at the next BeginFrame, so this must run before the one that begins
// frame. The press and release of a "back" line go into the same queue, so in that frame the key
// reads as both down and up but not as held.
void ScriptedInput::Feed(Input& input, int frame) const {
    for (const Entry& e : EntriesAt(frame)) input.Queue(e.event);
}

}  // namespace engine
