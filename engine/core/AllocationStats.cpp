#include "engine/core/AllocationStats.h"

namespace engine {
namespace {

// Constant-initialised, so a counter installed by another file's static initialiser is never lost.
constinit AllocationCounter gCounter = nullptr;

}  // namespace

void InstallAllocationCounter(AllocationCounter counter) {
    gCounter = counter;
}

AllocationCounter InstalledAllocationCounter() {
    return gCounter;
}

}  // namespace engine
