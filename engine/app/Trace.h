#pragma once
// Trace: the record of what happened in a run, one JSON object per line, for tests and tools:
//
//   {"frame":12,"time":0.2,"kind":"message","name":"Messenger_PassPlatform","args":[0]}
//   {"frame":12,"time":0.2,"kind":"analytics","title":"…","name":"…","value":"…"}
//   {"frame":12,"time":0.2,"kind":"prefs","key":"…","value":"…"}
//
// Other kinds ("ui", "score", …) go through Write. Frame and time are read from the scene's clock at the
// moment of writing; time is game seconds, rounded to 0.1 ms so traces compare as text. Each line is
// flushed as it is written, so a run that is killed keeps every line it wrote. A default-constructed Trace
// is the null trace: it writes nothing, so game code may write to the trace without asking.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct Time;

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // A trace writing to `file` (replaced if it exists); none, with `error` naming the file, when it
    // cannot be created.
    static std::unique_ptr<Trace> Open(const std::filesystem::path& file, std::string& error);

    bool IsOpen() const { return file_ != nullptr; }
    // The clock that stamps lines; without one, frame and time are 0.
    void SetClock(const Time* time) { clock_ = time; }

    void Message(std::string_view name, const nlohmann::json& args);
    void Analytics(std::string_view title, std::string_view name, std::string_view value);
    void Prefs(std::string_view key, std::string_view value);
    // A line of any kind: `fields` (an object) follow frame, time and kind, in their order.
    void Write(std::string_view kind, const nlohmann::ordered_json& fields);

    int64_t LinesWritten() const { return lines_; }
    // True once a line could not be written (the disk is full, the file went away); logged once.
    bool Failed() const { return failed_; }

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    const Time* clock_ = nullptr;
    int64_t lines_ = 0;
    bool failed_ = false;
};

}  // namespace engine
