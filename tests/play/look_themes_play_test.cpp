// The game scene in each shipped theme, through the ringfall command: the theme's effects play where its
// switches ask for them (a ripple at bounces, break particles at rings passed) and nowhere else, they
// come from the theme's own effect folder, and the bot wins a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

using Trace = std::vector<nlohmann::json>;

int CountSpawns(const Trace& trace, const std::string& pathPart) {
    int n = 0;
    for (const auto& line : trace) {
        n += line["kind"] == "spawn" && line["path"].get<std::string>().find(pathPart) != std::string::npos;
    }
    return n;
}

int CountMessages(const Trace& trace, const std::string& name) {
    int n = 0;
    for (const auto& line : trace) n += line["kind"] == "message" && line["name"] == name;
    return n;
}

TEST(ThemesInPlay, EachThemePlaysItsOwnPiecesAndTheEffectsItsSwitchesAskFor) {
    struct Case {
        const char* theme;
        const char* effects;  // the theme's effect folder
        bool ripplesAndBreaks;
    };
    const Case cases[] = {
        {"piano", "PoolManager/5 Effect_Piano/", false},
        {"Glow01", "PoolManager/0 Effect_Glow/", true},
        {"neonLight", "PoolManager/11 Effect_NeonLight/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        TempFolder work;
        play::RunResult r = play::RunRingfall(
            {"bot", "--fresh", "--levels", "2", "--theme", c.theme, "--trace", "trace.jsonl"}, work.Path());
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("level 2: won"), std::string::npos) << r.out;
        const Trace trace = play::ReadTrace(work.Path() / "trace.jsonl");
        const int bounces = CountMessages(trace, "Messenger_BallHitPlatform");
        EXPECT_GT(bounces, 0);
        const int ripples = CountSpawns(trace, "/PlatformEffect");
        const int breaks = CountSpawns(trace, "BreakEffect");  // and SuperBreakEffect
        if (c.ripplesAndBreaks) {
            EXPECT_GT(ripples, 0);
            EXPECT_GT(breaks, 0);
        } else {
            EXPECT_EQ(ripples, 0) << bounces << " bounces";
            EXPECT_EQ(breaks, 0);
        }
        for (const char* name : {"/PlatformEffect", "/BreakEffect", "/SuperBreakEffect", "/ShockEffect"}) {
            EXPECT_EQ(CountSpawns(trace, std::string(c.effects) + (name + 1)), CountSpawns(trace, name))
                << name << " comes from the theme's folder";
        }
    }
}

}  // namespace
