// Log: capturing lines in tests, nesting captures, restoring the previous sink, and the level filter.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, CaptureKeepsLevelAndText) {
    LogCapture log;
    Log::Info("one");
    Log::Warning("two warnings");
    Log::Error("three");
    // An assertion that ends the test here, because the indexing below needs three lines to exist.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, "two warnings");
    EXPECT_TRUE(log.Contains("warn"));
    EXPECT_FALSE(log.Contains("four"));
    // "two warnings" and "three" each hold one "t" and "one" holds none, hence 2.
    EXPECT_EQ(log.Count("t"), 2);
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Log, NestedCapturesRestoreWhatWasThereBefore) {
    std::vector<std::string> custom;
    // The sink writes to the local `custom` by reference, so `before` has to be put back before
    // this test returns.
    Log::Sink before = Log::SetSink([&](LogLevel, std::string_view text) { custom.emplace_back(text); });
    {
        LogCapture outer;
        {
            LogCapture inner;
            Log::Info("inner");
            EXPECT_TRUE(inner.Contains("inner"));
        }
        Log::Info("outer");
        EXPECT_FALSE(outer.Contains("inner")) << "a line goes to the innermost capture only";
        EXPECT_TRUE(outer.Contains("outer"));
    }
    // Reaches `custom` only if the end of `outer` put that sink back; the exact comparison below
    // also fails if "inner" or "outer" leaked through to it.
    Log::Info("custom");
    Log::SetSink(before);
    EXPECT_EQ(custom, std::vector<std::string>{"custom"});
}

TEST(Log, MinimumLevelDropsLowerLines) {
    LogCapture log;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    Log::Error("kept too");
    // The minimum is set on Log, not on the capture, so it is lowered again for "back" and for
    // later tests.
    Log::SetMinimumLevel(LogLevel::Info);
    Log::Info("back");
    EXPECT_FALSE(log.Contains("dropped"));
    // Counts "kept" and "kept too": a line at the minimum level itself passes.
    EXPECT_EQ(log.Count("kept"), 2);
    EXPECT_TRUE(log.Contains("back"));
}

TEST(Log, LevelNames) {
    EXPECT_STREQ(LogLevelName(LogLevel::Info), "info");
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
    EXPECT_STREQ(LogLevelName(LogLevel::Error), "error");
}

}  // namespace
}  // namespace engine
