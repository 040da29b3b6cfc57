// AppPaths: where the asset folder is looked for when none is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/AppPaths.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(AppPaths, TheWorkingFolderComesFirstThenBesideTheProgram) {
    TempFolder root;
    fs::path checkout = root.Path() / "checkout";
    fs::path build = checkout / "build";
    fs::path elsewhere = root.Path() / "elsewhere";
    fs::create_directories(build);
    fs::create_directories(elsewhere);

    EXPECT_FALSE(engine::FindAssetsDir(elsewhere, build));
    fs::create_directories(checkout / "assets");
    EXPECT_EQ(engine::FindAssetsDir(elsewhere, build), checkout / "assets");
    fs::create_directories(elsewhere / "assets");
    EXPECT_EQ(engine::FindAssetsDir(elsewhere, build), elsewhere / "assets");
    // A file named assets is not an asset folder.
    fs::remove(elsewhere / "assets");
    std::ofstream(elsewhere / "assets") << "x";
    EXPECT_EQ(engine::FindAssetsDir(elsewhere, build), checkout / "assets");
    // Without a program folder only the working folder is tried.
    EXPECT_EQ(engine::AssetDirCandidates(elsewhere, {}).size(), 1u);
}

TEST(AppPaths, TheProgramFolderHoldsTheRunningProgram) {
    fs::path dir = engine::ExecutableDir(nullptr);
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(dir / "engine_tests")) << dir;
}

}  // namespace
