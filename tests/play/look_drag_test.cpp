// A scripted drag turns the tower in the picture: the same run with and without a sideways drag, drawn
// in the game's window (an Xvfb of the test's own) and offscreen in headless runs. Headless runs are
// reproducible, so without the drag two runs give the same picture, and the drag is what changes it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/png_file.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/xvfb_server.h"
#include "tests/play/ringfall_run.h"

namespace {

// A drag across the middle of a 360 x 640 screen, from left to right, then the finger lifts.
void WriteDrag(const std::filesystem::path& file, bool drag) {
    std::ofstream out(file);
    out << "screen 360 640\n";
    if (!drag) return;
    out << "5 down 60 320\n";
    for (int f = 6; f <= 20; ++f) out << f << " move " << 60 + (f - 5) * 16 << " 320\n";
    out << "21 up 300 320\n";
}

// Share of pixels that differ clearly between two pictures of one size.
double Changed(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
        if (d > 60) ++changed;
    }
    return static_cast<double>(changed) / (a.width * a.height);
}

engine::Image Shoot(const std::filesystem::path& work, bool drag, bool headless, const std::string& name) {
    WriteDrag(work / (name + ".txt"), drag);
    std::vector<std::string> args = {"--frames",     "40",          "--input",    name + ".txt",
                                     "--screenshot", name + ".png", "--data-dir", name + "-data"};
    if (headless) args.insert(args.begin(), "--headless");
    play::RunResult r = play::RunRingfall(args, work);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Image> shot = ReadPngFile(work / (name + ".png"));
    EXPECT_TRUE(shot.has_value()) << name;
    return shot.value_or(engine::Image{});
}

TEST(LookDrag, HeadlessTheDragAloneChangesThePicture) {
    TempFolder work;
    engine::Image still = Shoot(work.Path(), false, true, "still");
    engine::Image again = Shoot(work.Path(), false, true, "again");
    engine::Image dragged = Shoot(work.Path(), true, true, "dragged");
    ASSERT_EQ(still.width, 360);
    EXPECT_EQ(Changed(still, again), 0.0) << "the same run gives the same picture";
    EXPECT_GT(Changed(still, dragged), 0.02) << "the drag did not turn the tower";
}

TEST(LookDrag, InTheWindowADragTurnsTheTower) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    engine::Image still = Shoot(work.Path(), false, false, "still");
    engine::Image dragged = Shoot(work.Path(), true, false, "dragged");
    ASSERT_EQ(still.width, 450);  // the window's own size; the script's screen is for headless runs
    EXPECT_GT(Changed(still, dragged), 0.02) << "the drag did not turn the tower";
}

}  // namespace
