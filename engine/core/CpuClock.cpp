/*
 * Reads a seconds counter; the difference between two readings on the same thread is what measures
 * a stretch of work.
 */
#include "engine/core/CpuClock.h"

#include <chrono>
#include <ctime>

namespace engine {

double ThreadCpuSeconds() {
#ifdef __EMSCRIPTEN__
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

}  // namespace engine
