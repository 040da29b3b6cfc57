#pragma once
// CpuClock: the processor time the calling thread has used, in seconds, for benchmarks that must tell
// work from waiting on a shared machine (wall time counts the time other programs had the core). In the
// browser, which has no such clock, it is the wall clock.
namespace engine {

double ThreadCpuSeconds();

}  // namespace engine
