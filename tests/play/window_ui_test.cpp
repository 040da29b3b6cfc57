// The screens as the player sees them: the HUD in the game's window on an X server of the test's own
// (Xvfb), the fail screen of a scripted death and the bot's first-death tip drawn offscreen. The pixels
// must show the UI where its layout puts it: the level badges and the sound button over the scene, the
// restart button in place of the HUD, the hazard that killed the ball lit above the tip's dark mask.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileSettingsStore.h"
#include "tests/engine/png_file.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/xvfb_server.h"
#include "tests/play/drag_script.h"
#include "tests/play/ringfall_run.h"

namespace {

// The screen pixel (origin bottom-left) of a canvas point: the canvas is 800 units tall on every screen.
struct Screen {
    const engine::Image& image;
    engine::Color At(float x, float y) const {
        const float scale = static_cast<float>(image.height) / 800.0f;
        return image.AtScreen(static_cast<int>(image.width * 0.5f + x * scale),
                              static_cast<int>(image.height * 0.5f + y * scale));
    }
    // Pixels of a canvas square of side `size` around (x, y) that pass `test`.
    template <class Test>
    int Count(float x, float y, float size, Test test) const {
        int n = 0;
        for (float dy = -size * 0.5f; dy < size * 0.5f; dy += 1.0f) {
            for (float dx = -size * 0.5f; dx < size * 0.5f; dx += 1.0f) n += test(At(x + dx, y + dy));
        }
        return n;
    }
};

bool Light(const engine::Color& c) {
    return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f;
}
bool Navy(const engine::Color& c) {
    return c.r < 0.25f && c.g < 0.3f && c.b < 0.5f;
}

// The HUD's layout: the level badges at the ends of the progress bar, the sound button in the bottom-left
// corner of a 450-unit-wide screen.
constexpr float kBadgeX = -161.0f, kBadgeY = 356.0f;
constexpr float kSoundX = -225.0f + 52.0f, kSoundY = -400.0f + 56.0f;

TEST(WindowUi, TheHudShowsItsBadgesAndSoundButtonInTheWindow) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    play::RunResult r =
        play::RunRingfall({"--frames", "30", "--screenshot", "hud.png", "--data-dir", "data"}, work.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Image> shot = ReadPngFile(work.Path() / "hud.png");
    ASSERT_TRUE(shot.has_value());
    const Screen screen{*shot};
    // The white disc of the current level, around its dark number, over the night-blue top of the sky.
    EXPECT_TRUE(Light(screen.At(kBadgeX + 20, kBadgeY))) << "the badge's disc";
    EXPECT_GT(screen.Count(kBadgeX, kBadgeY, 20, Navy), 10) << "the level number on the disc";
    EXPECT_FALSE(Light(screen.At(kBadgeX - 45, kBadgeY + 30))) << "the sky beside the badge";
    // The sound button: a dark disc with a white speaker.
    EXPECT_GT(screen.Count(kSoundX, kSoundY, 50, Navy), 300);
    EXPECT_GT(screen.Count(kSoundX, kSoundY, 50, Light), 100);
}

TEST(WindowUi, AFailScreenReplacesTheHudWithItsRestartButton) {
    TempFolder work;
    std::filesystem::create_directories(work.Path() / "data");
    {
        engine::FileSettingsStore store(work.Path() / "data");
        store.SetInt("PlayerPrefs_CurrLevel", play::kDyingLevel);
        store.SetInt("GameController_FirstDead", 1);  // the first death of the install is behind
        ASSERT_TRUE(store.Flush());
    }
    std::ofstream(work.Path() / "die.txt") << play::Dying(1400).Text();
    std::filesystem::copy(work.Path() / "data", work.Path() / "probe");
    play::RunResult probe = play::RunRingfall(
        {"--headless", "--frames", "1400", "--input", "die.txt", "--trace", "t.jsonl", "--data-dir", "probe"},
        work.Path());
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    int death = -1;
    for (const auto& line : play::ReadTrace(work.Path() / "t.jsonl")) {
        if (line["kind"] == "ui" && line["screen"] == "DeadUI" && line["open"] == true) {
            death = line["frame"];
            break;
        }
    }
    ASSERT_GT(death, 0) << "the scripted drags reach a hazard";

    // Two seconds into the fail screen, from the same stored progress as the probe.
    std::filesystem::copy(work.Path() / "data", work.Path() / "shot");
    play::RunResult r = play::RunRingfall({"--headless", "--frames", std::to_string(death + 120), "--input",
                                           "die.txt", "--screenshot", "fail.png", "--data-dir", "shot"},
                                          work.Path(), "env -u DISPLAY");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Image> shot = ReadPngFile(work.Path() / "fail.png");
    ASSERT_TRUE(shot.has_value());
    const Screen screen{*shot};
    const engine::Color button = screen.At(-80, -296);
    EXPECT_GT(button.b, 0.8f) << "the blue restart button";
    EXPECT_LT(button.r, 0.5f);
    EXPECT_GT(screen.Count(0, -296, 40, Light), 50) << "its caption";
    EXPECT_FALSE(Light(screen.At(kBadgeX + 20, kBadgeY))) << "the HUD's badge is gone";
}

// The bot's first death in level 3 opens the tip mask; a second and a half later the mask is dark and the
// hazard's blink is at its red. The piece is drawn above the mask, so its red shows at full strength while
// everything else is dimmed.
TEST(WindowUi, TheTipMaskLightsTheHazardAboveItsDarkMask) {
    TempFolder work;
    // Level 1 has no hazard to land on; level 3 has five easy rings with one each.
    const std::vector<std::string> bot = {"bot", "--levels", "3", "--mistakes", "1"};
    std::vector<std::string> probe = bot;
    probe.insert(probe.end(), {"--trace", "t.jsonl"});
    ASSERT_EQ(play::RunRingfall(probe, work.Path()).exitCode, 0);
    int opened = -1;
    for (const auto& line : play::ReadTrace(work.Path() / "t.jsonl")) {
        if (line["kind"] == "ui" && line["screen"] == "TipMask" && line["open"] == true) {
            opened = line["frame"];
            break;
        }
    }
    ASSERT_GT(opened, 0) << "the bot's mistake opens the tip mask";

    std::vector<std::string> shot = bot;
    shot.insert(shot.end(), {"--frames", std::to_string(opened + 90), "--screenshot", "tip.png"});
    play::RunResult r = play::RunRingfall(shot, work.Path(), "env -u DISPLAY");
    EXPECT_NE(r.out.find("stopped after"), std::string::npos) << r.out;
    std::optional<engine::Image> image = ReadPngFile(work.Path() / "tip.png");
    ASSERT_TRUE(image.has_value()) << "bot --screenshot writes the last frame it played";
    const Screen screen{*image};
    EXPECT_FALSE(Light(screen.At(kBadgeX + 20, kBadgeY))) << "the HUD's badge lies under the dark mask";
    auto lit = [](const engine::Color& c) { return c.r > 0.6f && c.r > c.g + 0.25f && c.r > c.b + 0.2f; };
    int litPixels = 0;
    for (int y = 0; y < image->height; y += 2) {
        for (int x = 0; x < image->width; x += 2) litPixels += lit(image->AtScreen(x, y));
    }
    EXPECT_GT(litPixels, 500) << "the hazard's red, undimmed";
}

// The bot's screens come in the language asked for: the same frame in English and in Chinese differs only
// where the texts are, and the same language gives the same picture.
TEST(WindowUi, TheBotsScreensComeInTheLanguageAskedFor) {
    TempFolder work;
    auto shot = [&](const std::string& lang, const std::string& file) {
        play::RunResult r = play::RunRingfall({"bot", "--levels", "1", "--frames", "60", "--screen",
                                               "540x960", "--lang", lang, "--screenshot", file},
                                              work.Path(), "env -u DISPLAY");
        EXPECT_NE(r.out.find("stopped after 60 frames"), std::string::npos) << r.out << r.err;
        return ReadPngFile(work.Path() / file);
    };
    std::optional<engine::Image> en = shot("en", "en.png"), zh = shot("zh", "zh.png"),
                                 again = shot("en", "again.png");
    ASSERT_TRUE(en && zh && again);
    EXPECT_EQ(en->rgba, again->rgba);
    EXPECT_NE(en->rgba, zh->rgba);
}

}  // namespace
