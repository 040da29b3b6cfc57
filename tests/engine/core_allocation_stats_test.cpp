// The allocation statistics hook: a program that installs no counter (this one) counts nothing, and one
// that installs a counter is read through it until it takes it away.
#include <gtest/gtest.h>

#include "engine/core/AllocationStats.h"

namespace {

long long FortyTwo() {
    return 42;
}

}  // namespace

TEST(AllocationStats, OnlyAnInstalledCounterCounts) {
    EXPECT_EQ(engine::InstalledAllocationCounter(), nullptr)
        << "the engine's tests keep the standard operator new";
    engine::InstallAllocationCounter(&FortyTwo);
    ASSERT_EQ(engine::InstalledAllocationCounter(), &FortyTwo);
    EXPECT_EQ(engine::InstalledAllocationCounter()(), 42);
    engine::InstallAllocationCounter(nullptr);
    EXPECT_EQ(engine::InstalledAllocationCounter(), nullptr);
}
