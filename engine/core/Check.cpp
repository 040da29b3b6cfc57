/*
 * Sends failed checks to one process-wide handler, which CheckCapture replaces for its lifetime;
 * nested captures must end in reverse order of creation.
 */
#include "engine/core/Check.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

void LogAndAbort(const std::string& message) {
    Log::Error("engine check failed: " + message);
    std::abort();
}

CheckHandler& CurrentHandler() {
    static CheckHandler handler = LogAndAbort;
    return handler;
}

}  // namespace

CheckHandler SetCheckHandler(CheckHandler handler) {
    CheckHandler previous = std::move(CurrentHandler());
    CurrentHandler() = handler ? std::move(handler) : CheckHandler(LogAndAbort);
    return previous;
}

void CheckFailed(const std::string& message) {
    CurrentHandler()(message);
}

// messages_ is declared before previous_, so it already exists when the handler that writes to it
// is installed.
CheckCapture::CheckCapture()
    : previous_(SetCheckHandler([this](const std::string& message) { messages_.push_back(message); })) {}

CheckCapture::~CheckCapture() {
    SetCheckHandler(std::move(previous_));
}

}  // namespace engine
