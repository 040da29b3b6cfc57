// A run played in the window and recorded with --record replays headless to the same trace. The player
// is an xdotool hand on the mouse and the keys (at whatever frames the window happens to be in when
// its moves arrive), with a script of drags on top; the window's frames last what they really lasted.
// The recording must bring all of it back: the events at their frames, the frame lengths, the seed and
// the calendar. With --script-time a scripted window run plays the very game its headless run plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/xvfb_server.h"
#include "tests/play/ringfall_run.h"

namespace {

int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(WindowReplay, ARecordedWindowRunReplaysHeadlessToTheSameTrace) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    // Drags across the 450 x 800 window, 300 pixels in 12 steps, one after the other.
    std::string drags;
    for (int f = 60; f < 300; f += 2) {
        drags += std::to_string(f++) + " down 60 400\n";
        for (int i = 1; i <= 12; ++i)
            drags += std::to_string(f++) + " move " + std::to_string(60 + 25 * i) + " 400\n";
        drags += std::to_string(f) + " up 360 400\n";
    }
    std::ofstream(work.Path() / "drags.txt") << drags;
    // The hand: a drag with the mouse and a held key, while the window plays. --sync waits for the window.
    const std::string hand =
        "(w=$(xdotool search --sync --name '^Ringfall$' | head -1); sleep 0.5; "
        "xdotool mousemove --window $w 120 300 mousedown 1 mousemove --window $w 200 300 "
        "mousemove --window $w 300 310 mouseup 1; xdotool keydown --window $w Right; sleep 0.3; "
        "xdotool keyup --window $w Right key --window $w m) >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(("cd " + play::Quote(work.Path().string()) + " && " + hand).c_str()), 0);
    const std::string frames = "420";
    // In a sanitizer build the leak check at the window's exit stops the GL driver's threads (llvmpipe
    // under Xvfb) and now and then crashes on them ("Tracer caught signal 11"): it is left to the
    // headless replay below, which runs the same game code.
    play::RunResult played =
        play::RunRingfall({"--frames", frames, "--data-dir", "window-data", "--input", "drags.txt",
                           "--record", "run.txt", "--trace", "window.jsonl"},
                          work.Path(), "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\"");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string recording = play::ReadFile(work.Path() / "run.txt");
    EXPECT_EQ(recording.find("seed 1\nclock "), recording.find('\n') + 1) << recording.substr(0, 200);
    EXPECT_GT(CountLines(recording, " dt "), 0) << "a window's frames do not all last 1/60 s";
    EXPECT_EQ(CountLines(recording, " key right down\n"), 1) << "the hand's key, once however long held";
    EXPECT_EQ(CountLines(recording, " key m down\n"), 1);
    EXPECT_GE(CountLines(recording, " down "), CountLines(drags, " down ") + 1)
        << "the script's presses and the hand's";

    play::RunResult replayed =
        play::RunRingfall({"--headless", "--frames", frames, "--data-dir", "replay-data", "--input",
                           "run.txt", "--trace", "replay.jsonl"},
                          work.Path(), "env -u DISPLAY");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    const std::string window = play::ReadFile(work.Path() / "window.jsonl");
    const std::string replay = play::ReadFile(work.Path() / "replay.jsonl");
    // How far down the drags take the ball depends on how long the window's frames happened to last
    // (a loaded machine plays fewer seconds in 420 frames); bounces come whatever the frames.
    EXPECT_GT(CountLines(window, "Messenger_BallHitPlatform\""), 3) << "the run played on";
    EXPECT_GT(CountLines(window, "PlayerPrefs_VolumeBg"), 0) << "the hand's M switched the sound";
    EXPECT_EQ(replay, window);
}

// A window run on the script's time (--script-time) plays the headless run of the same script frame for
// frame, whatever its frames really last: the same trace, and a last frame of the same game.
TEST(WindowReplay, OnTheScriptsTimeTheWindowPlaysTheHeadlessRun) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    std::string drags = "screen 450 800\n";
    for (int f = 40; f < 260; f += 3) {
        drags += std::to_string(f++) + " down 60 400\n";
        for (int i = 1; i <= 10; ++i)
            drags += std::to_string(f++) + " move " + std::to_string(60 + 30 * i) + " 400\n";
        drags += std::to_string(f) + " up 360 400\n";
    }
    std::ofstream(work.Path() / "drags.txt") << drags;
    const std::string frames = "300";
    play::RunResult window =
        play::RunRingfall({"--frames", frames, "--script-time", "--data-dir", "window-data", "--input",
                           "drags.txt", "--trace", "window.jsonl"},
                          work.Path(), "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\"");
    ASSERT_EQ(window.exitCode, 0) << window.err;
    play::RunResult headless =
        play::RunRingfall({"--headless", "--frames", frames, "--data-dir", "headless-data", "--input",
                           "drags.txt", "--trace", "headless.jsonl"},
                          work.Path(), "env -u DISPLAY");
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    const std::string played = play::ReadFile(work.Path() / "window.jsonl");
    EXPECT_EQ(CountLines(played, "Messenger_TurnCylinder\""), 1) << "the drags turned the tower";
    EXPECT_GT(CountLines(played, "Messenger_PassPlatform\""), 0) << "the ball went down the tower";
    EXPECT_EQ(played, play::ReadFile(work.Path() / "headless.jsonl"));

    play::RunResult alone = play::RunRingfall({"--frames", "5", "--script-time"}, work.Path());
    EXPECT_EQ(alone.exitCode, 2) << "--script-time without a script";
    EXPECT_NE(alone.err.find("--script-time needs --input"), std::string::npos) << alone.err;
}

}  // namespace
