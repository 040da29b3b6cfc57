// The ringfall program in its window, on an X server of the test's own: without --headless it opens a
// portrait window, plays, and writes the last frame of a cut run as a PNG of the window's size; a shot it
// cannot write fails the run. A headless run draws its last frame offscreen for the same option.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/png_file.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/xvfb_server.h"
#include "tests/play/ringfall_run.h"

namespace {

TEST(WindowRingfall, ACutRunWritesItsLastFrameAndSavesTheProgress) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    play::RunResult r =
        play::RunRingfall({"--frames", "20", "--screenshot", "shot.png", "--data-dir", "data"}, work.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Image> shot = ReadPngFile(work.Path() / "shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 450);
    EXPECT_EQ(shot->height, 800);
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "data" / "settings.txt")) << "saved when the run ended";

    r = play::RunRingfall({"--frames", "2", "--screenshot", "no-such-folder/shot.png", "--data-dir", "data"},
                          work.Path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no-such-folder/shot.png"), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(WindowRingfall, AHeadlessRunDrawsItsLastFrameOffscreenAtTheScriptsScreenSize) {
    TempFolder work;
    std::ofstream(work.Path() / "run.txt") << "screen 360 640\n";
    play::RunResult r = play::RunRingfall({"--headless", "--frames", "5", "--input", "run.txt",
                                           "--screenshot", "shot.png", "--data-dir", "data"},
                                          work.Path(), "env -u DISPLAY");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Image> shot = ReadPngFile(work.Path() / "shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 360);
    EXPECT_EQ(shot->height, 640);
}

}  // namespace
