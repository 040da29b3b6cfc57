/*
 * Writes each record as a compact JSON line, stamped from a clock the trace only points to, so
 * that clock must outlive the writing. Message, Analytics and Prefs shape their fields and pass
 * them to Write, where the stamping, output and failure handling happen. The first failed write
 * stops all later ones.
 */
#include "engine/app/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

std::unique_ptr<Trace> Trace::Open(const std::filesystem::path& file, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    if (!f) {
        error = "cannot write trace file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    auto trace = std::make_unique<Trace>();
    trace->file_ = f;
    trace->path_ = file;
    return trace;
}

void Trace::Message(std::string_view name, const nlohmann::json& args) {
    // Checked here as well as in Write, so a null trace doesn't build the JSON for nothing.
    if (!file_) return;
    nlohmann::ordered_json fields;
    fields["name"] = name;
    fields["args"] = args;
    Write("message", fields);
}

void Trace::Analytics(std::string_view title, std::string_view name, std::string_view value) {
    if (!file_) return;
    Write("analytics", {{"title", title}, {"name", name}, {"value", value}});
}

void Trace::Prefs(std::string_view key, std::string_view value) {
    if (!file_) return;
    Write("prefs", {{"key", key}, {"value", value}});
}

void Trace::Write(std::string_view kind, const nlohmann::ordered_json& fields) {
    if (!file_ || failed_) return;
    nlohmann::ordered_json line;
    line["frame"] = clock_ ? clock_->frameCount : 0;
    // A time of 0.33333 becomes 3333.3, rounds to 3333 and is written as 0.3333.
    line["time"] = clock_ ? std::round(static_cast<double>(clock_->time) * 1e4) / 1e4 : 0.0;
    line["kind"] = kind;
    if (fields.is_object()) {
        // A field named "frame", "time" or "kind" would replace the stamp's value in its place.
        for (const auto& [key, value] : fields.items()) line[key] = value;
    }
    // Texts from damaged files may not be valid UTF-8; they are written with replacement characters
    // rather than failing the run.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // fputs may only fill the buffer, so a full disk can show up first in the flush; both results
    // count.
    if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0) {
        failed_ = true;
        Log::Error("Trace file " + path_.string() + " could not be written: " + std::strerror(errno));
        return;
    }
    ++lines_;
}

}  // namespace engine
