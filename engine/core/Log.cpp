/*
 * Passes lines through a level filter to one process-wide sink. LogCapture swaps in a sink that
 * stores them and puts the old one back when it goes, so nested captures must end in reverse
 * order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so its length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    // Levels compare by enum value: with Warning (1) as the minimum, Info (0) is dropped and a
    // LogCapture does not see it either.
    if (level < MinimumLevel()) return;
    CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const Line& line : lines_) {
        // A line counts once, however often the fragment occurs in it.
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
