// System facts the game sorts devices by: memory from the OS, the rest from defaults or settings.
#include <gtest/gtest.h>

#include <climits>

#include "engine/io/SystemInfo.h"

TEST(SystemInfo, MemTotalIsReadFromMeminfoText) {
    // Sizes are divided by 1024 and rounded down: 16315612 kB is 15933.2 MB and gives 15933. A
    // result of 0, as for 1000 kB, counts as unknown. A number that fits 64 bits but is too many
    // megabytes for an int is capped at INT_MAX, while one that doesn't fit 64 bits gives no
    // value.
    const struct {
        const char* name;
        const char* text;
        std::optional<int> mb;
    } cases[] = {
        {"usual", "MemTotal:       16315612 kB\nMemFree:         1234 kB\n", 15933},
        {"not first", "Junk: 1 kB\nMemTotal: 2048000 kB\n", 2000},
        {"no newline", "MemTotal: 1024 kB", 1},
        {"tabs", "MemTotal:\t\t4096 kB\n", 4},
        {"below a megabyte", "MemTotal: 1000 kB\n", std::nullopt},
        {"missing", "MemFree: 1024 kB\n", std::nullopt},
        {"empty", "", std::nullopt},
        {"label inside a line", "XMemTotal: 1024 kB\n", std::nullopt},
        {"no number", "MemTotal:  kB\n", std::nullopt},
        {"other unit", "MemTotal: 1024 MB\n", std::nullopt},
        {"negative", "MemTotal: -1024 kB\n", std::nullopt},
        {"huge", "MemTotal: 99999999999999999 kB\n", INT_MAX},
        {"beyond 64 bits", "MemTotal: 999999999999999999999 kB\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ParseMemTotalMB(c.text), c.mb) << c.name;
}

TEST(SystemInfo, DetectAsksTheOsForSystemMemory) {
    engine::SystemInfo info = engine::SystemInfo::Detect();
    auto fromSysconf = engine::SysconfMemoryMB();
    // Stops here when there is no figure to compare with, since the check below dereferences it.
    ASSERT_TRUE(fromSysconf) << "this machine's sysconf gives no memory size";
    // /proc/meminfo and sysconf count the same memory; they may round differently.
    EXPECT_NEAR(info.SystemMemoryMB(), *fromSysconf, 1);
    // Graphics memory and the device model are not detected; they keep their defaults until a
    // setter changes them.
    EXPECT_EQ(info.GraphicsMemoryMB(), engine::SystemInfo::kDefaultGraphicsMemoryMB);
    EXPECT_EQ(info.DeviceModel(), "Desktop");
}

TEST(SystemInfo, SettersOverrideEveryValue) {
    engine::SystemInfo info;
    EXPECT_EQ(info.SystemMemoryMB(), engine::SystemInfo::kDefaultSystemMemoryMB);
    // The number is spelled out here, so changing the constant by itself fails the test.
    EXPECT_EQ(info.GraphicsMemoryMB(), 2048);
    info.SetSystemMemoryMB(800);
    info.SetGraphicsMemoryMB(175);
    info.SetDeviceModel("SM-T210");
    EXPECT_EQ(info.SystemMemoryMB(), 800);
    EXPECT_EQ(info.GraphicsMemoryMB(), 175);
    EXPECT_EQ(info.DeviceModel(), "SM-T210");
}
