#pragma once
// What every fuzz target shares: a check that stops the run where a property fails (libFuzzer keeps the
// input that did it), and a log that keeps quiet, since most fuzzed input is refused with a logged reason.
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Drops every log line from the first call on.
inline void SilenceLog() {
    static const bool once = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
