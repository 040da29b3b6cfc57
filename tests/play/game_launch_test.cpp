// A first launch of the game and the launch after it, seen through the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

// "kind/name" of every trace line, with the analytics name, the prefs key or the screen as the name.
std::vector<std::string> Kinds(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& line : trace) {
        std::string kind = line["kind"];
        // A prefs line is named by its key, other lines by "name" if they have one, else by
        // "screen". A ui line for DeadUI becomes "ui/DeadUI", and a line with none of these keeps
        // a bare "kind/".
        std::string name = kind == "prefs"           ? line["key"].get<std::string>()
                           : line.contains("name")   ? line["name"].get<std::string>()
                           : line.contains("screen") ? line["screen"].get<std::string>()
                                                     : "";
        out.push_back(kind + "/" + name);
    }
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& item) {
    return std::find(v.begin(), v.end(), item) != v.end();
}

TEST(GameLaunch, FirstLaunchEventsHappenOnceAcrossLaunches) {
    TempFolder work;
    // Both calls share the data folder "data", which is what makes the second call a later launch;
    // only the trace file differs. The exit code is checked with EXPECT because gtest's ASSERT
    // macros can't be used in a lambda that returns a value.
    auto run = [&](const char* trace) {
        play::RunResult r = play::RunRingfall(
            {"--headless", "--frames", "30", "--data-dir", "data", "--trace", trace}, work.Path());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return Kinds(play::ReadTrace(work.Path() / trace));
    };
    std::vector<std::string> first = run("first.jsonl");
    // rfind from position 0 can match only at the start of the string, so this is a prefix test.
    auto firstMessage = std::find_if(first.begin(), first.end(),
                                     [](const std::string& k) { return k.rfind("message/", 0) == 0; });
    // Must stop the test here on failure, since the iterator is dereferenced next.
    ASSERT_NE(firstMessage, first.end());
    // The chosen skin is announced on the first frame, then the first run starts.
    EXPECT_EQ(*firstMessage, "message/Messenger_ChangeSelectBall");
    EXPECT_EQ(*std::find_if(firstMessage + 1, first.end(),
                            [](const std::string& k) { return k.rfind("message/", 0) == 0; }),
              "message/Messenger_StartGame");
    EXPECT_TRUE(Has(first, "analytics/login_successful"));
    EXPECT_TRUE(Has(first, "analytics/GoodPhone") || Has(first, "analytics/MiddlePhone") ||
                Has(first, "analytics/BadPhone"));
    EXPECT_TRUE(Has(first, "prefs/GameController_FirstEnterGame"));

    std::vector<std::string> second = run("second.jsonl");
    // Shows that the second launch got as far as a run, so the absences checked below don't come
    // from an empty trace.
    EXPECT_TRUE(Has(second, "message/Messenger_StartGame"));
    EXPECT_FALSE(Has(second, "analytics/login_successful"));
    EXPECT_FALSE(Has(second, "prefs/GameController_FirstEnterGame"));
}

TEST(GameLaunch, SameSeedSameTrace) {
    TempFolder work;
    // Each run gets its own data folder, so both are first launches; with a shared one the second
    // would lack the first-launch events and the traces would differ.
    for (const char* dir : {"a", "b"}) {
        play::RunResult r = play::RunRingfall({"--headless", "--frames", "120", "--seed", "7", "--data-dir",
                                               dir, "--trace", std::string(dir) + ".jsonl"},
                                              work.Path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    EXPECT_EQ(play::ReadFile(work.Path() / "a.jsonl"), play::ReadFile(work.Path() / "b.jsonl"));
}

}  // namespace
