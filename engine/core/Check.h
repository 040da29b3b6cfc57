#pragma once
// Engine checks: a precondition of the engine that the calling code broke (parenting a transform under its
// own child, a child index out of range, a dereferenced Ref whose object is gone, a frame run out of
// order) is reported with a message that names the mistake, instead of passing silently or corrupting
// the scene later. Checks are on in debug builds and sanitizer builds (RINGFALL_CHECKS) and compile to
// nothing otherwise, where the engine keeps its quiet fallback (the call is ignored, or gives none).
//
// A failed check goes to the check handler: by default it logs the message as an error and aborts. Tests
// install their own handler to see a check fire (CheckCapture below).
#include <functional>
#include <string>
#include <vector>

namespace engine {

#if !defined(NDEBUG) || defined(RINGFALL_CHECKS)
inline constexpr bool kChecksOn = true;
#else
inline constexpr bool kChecksOn = false;
#endif

using CheckHandler = std::function<void(const std::string& message)>;

// Replaces the handler and returns the previous one; an empty handler restores the default (log, abort).
CheckHandler SetCheckHandler(CheckHandler handler);
// Reports a broken precondition to the handler. Returns only when the handler returns.
void CheckFailed(const std::string& message);

// Collects the messages of failed checks while it lives, instead of aborting; restores the previous
// handler when it goes. For tests.
class CheckCapture {
public:
    CheckCapture();
    ~CheckCapture();
    CheckCapture(const CheckCapture&) = delete;
    CheckCapture& operator=(const CheckCapture&) = delete;
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    CheckHandler previous_;
};

}  // namespace engine

// ENGINE_CHECK(condition, message): when checks are on and `condition` is false, reports `message` (a
// std::string expression, built only on failure).
#define ENGINE_CHECK(condition, message)                      \
    do {                                                      \
        if constexpr (::engine::kChecksOn) {                  \
            if (!(condition)) ::engine::CheckFailed(message); \
        }                                                     \
    } while (0)
