#pragma once
// Log: the engine's one log channel. Lines go to a sink (stderr by default); tests install their own sink
// to read what was logged. Logging is process-wide on purpose: tables, prefabs and settings log from code
// that has no scene at hand.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink and returns the previous one. An empty sink restores the stderr sink.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
};

// Captures every log line while it lives; restores the previous sink when it goes. For tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Number of captured lines that contain `fragment`.
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
