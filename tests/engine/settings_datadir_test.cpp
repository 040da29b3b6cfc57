// Where the settings live: the per-user default folder and the folder given on the command line.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/DataDir.h"
#include "tests/engine/settings_temp_folder.h"

namespace fs = std::filesystem;

// Both values are passed in as arguments, so the real environment plays no part here. An absolute
// XDG value wins even with no home, then home gets .local/share, and with neither the result is a
// bare relative folder.
TEST(DataDir, DefaultFolderFromTheEnvironment) {
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/ringfall"},
        {"", "/home/me", "/home/me/.local/share/ringfall"},
        {"relative/dir", "/home/me", "/home/me/.local/share/ringfall"},  // a relative XDG value is ignored
        {"/data/me", "", "/data/me/ringfall"},
        {"", "", "ringfall-data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::DefaultDataDir(c.xdgDataHome, c.home), fs::path(c.expected))
            << c.xdgDataHome << " | " << c.home;
    }
}

TEST(DataDir, PrepareCreatesTheRequestedFolderWithItsParents) {
    TempFolder folder;
    const fs::path wanted = folder.Path() / "a" / "b" / "ringfall";
    auto dir = engine::PrepareDataDir(wanted);
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    // A second call on the same path must succeed too, as it happens at each later launch.
    EXPECT_EQ(engine::PrepareDataDir(wanted), wanted);  // already there is fine
}

TEST(DataDir, PrepareFailsWithAMessageWhenAFileIsInTheWay) {
    TempFolder folder;
    const fs::path blocker = folder.Path() / "blocker";
    std::ofstream(blocker) << "not a folder";
    // The first path is the file itself; the second needs that file as its parent, so creating
    // folders fails one level higher.
    for (const fs::path& wanted : {blocker, blocker / "ringfall"}) {
        // A new capture for each path, so the first message cannot satisfy the second check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::PrepareDataDir(wanted)) << wanted;
        EXPECT_TRUE(log.Contains("Data folder " + wanted.string())) << wanted;
    }
}

TEST(DataDir, PrepareWithoutARequestUsesTheDefault) {
    TempFolder folder;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    auto dir = engine::PrepareDataDir();
    // Restored before the assertions, because a failing ASSERT_TRUE leaves the test at once. A
    // variable that was unset is removed again rather than left empty.
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, folder.Path() / "ringfall");
    EXPECT_TRUE(fs::is_directory(*dir));
}
