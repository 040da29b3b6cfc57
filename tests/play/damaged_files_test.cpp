// The whole game on a damaged installation or a hand-edited save: each case breaks one file in a copy of
// the assets or the data folder, runs the game headless and checks that it neither crashes nor resets the
// progress, and that what it says names the file and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/FileSettingsStore.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

namespace fs = std::filesystem;
using play::ReadFile;
using play::RunResult;
using play::RunRingfall;

const fs::path kSource = RINGFALL_SOURCE_DIR;

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Replaces cell `column` (from 1 at the marker) of line `line` (from 1) of a table file. The cells before
// it must hold no quoted commas, which is so for the number columns of the shipped tables.
void SetTableCell(const fs::path& file, int line, int column, const std::string& value) {
    std::istringstream in(ReadFile(file));
    std::string text, row;
    for (int n = 1; std::getline(in, row); ++n) {
        if (n == line) {
            size_t start = 0;
            for (int c = 1; c < column; ++c) start = row.find(',', start) + 1;
            const size_t end = row.find(',', start);
            row = row.substr(0, start) + value + row.substr(end);
        }
        text += row + "\n";
    }
    WriteFile(file, text);
}

// A save of one level with a valid checksum, as a hand-edited store would be.
void StoreLevel(const fs::path& data, int level) {
    fs::create_directories(data);
    engine::FileSettingsStore store(data);
    store.SetInt("PlayerPrefs_CurrLevel", level);
    ASSERT_TRUE(store.Flush());
}

struct Installation {
    TempFolder work;
    fs::path assets = work.Path() / "assets";
    fs::path data = work.Path() / "data";
    Installation() { fs::copy(kSource / "assets", assets, fs::copy_options::recursive); }

    RunResult Play(int frames = 120) {
        return RunRingfall({"--headless", "--frames", std::to_string(frames), "--assets", assets.string(),
                            "--data-dir", data.string(), "--trace", (work.Path() / "trace.jsonl").string()},
                           work.Path());
    }
    // True when the run's trace holds the fragment.
    bool TraceHas(const std::string& fragment) const {
        return ReadFile(work.Path() / "trace.jsonl").find(fragment) != std::string::npos;
    }
};

TEST(DamagedFiles, DamagedAssetsAreNamedAndTheGamePlaysOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& assets)> damage;
        const char* message;  // on stderr
    };
    const Case cases[] = {
        {"a font cut short", [](const fs::path& a) { fs::resize_file(a / "fonts/ringfall-ui.ttf", 1382); },
         // Which table is cut, and where it lay, depends on the characters the font was cut for.
         "fonts/ringfall-ui.ttf: not a usable TrueType font: table "},
        {"a negative ring count",
         [](const fs::path& a) { SetTableCell(a / "Data/StageStory_fbg.csv", 3, 32, "-5"); },
         "Data/StageStory_fbg line 3, column 32 (count): -5 is outside 0 to 1000; the field keeps its "
         "default"},
        {"a huge ring count",
         [](const fs::path& a) { SetTableCell(a / "Data/StageStory_fbg.csv", 3, 32, "2000000000"); },
         "Data/StageStory_fbg line 3, column 32 (count): 2000000000 is outside 0 to 1000"},
        {"a huge band count",
         [](const fs::path& a) { SetTableCell(a / "Data/StageStory_fbg.csv", 3, 4, "2000000000"); },
         "Data/StageStory_fbg line 3, column 4 (startCount): 2000000000 is outside 0 to 1000"},
        {"the atlas scale as text",
         [](const fs::path& a) {
             std::string json = ReadFile(a / "UI/atlas.json");
             const size_t at = json.find("\"pixelsPerUnit\"");
             ASSERT_NE(at, std::string::npos);
             json.replace(at, json.find_first_of(",}", at) - at, "\"pixelsPerUnit\": \"2\"");
             WriteFile(a / "UI/atlas.json", json);
         },
         "atlas.json: \"pixelsPerUnit\" must be a number above 0"},
        {"a sprite rect near the integer limit",
         [](const fs::path& a) {
             std::string json = ReadFile(a / "UI/atlas.json");
             const size_t at = json.find("\"rect\"");
             ASSERT_NE(at, std::string::npos);
             json.replace(at, json.find(']', at) + 1 - at, "\"rect\": [2147483000, 0, 1000, 1]");
             WriteFile(a / "UI/atlas.json", json);
         },
         "\"rect\" must hold integers"},
        {"no atlas index", [](const fs::path& a) { fs::remove(a / "UI/atlas.json"); },
         "UI atlas UI/atlas.json: file not found"},
    };
    for (const Case& c : cases) {
        Installation game;
        c.damage(game.assets);
        RunResult r = game.Play();
        EXPECT_EQ(r.exitCode, 0) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_TRUE(game.TraceHas("Messenger_StartGame")) << c.what;
        EXPECT_EQ(r.err.find("cannot start"), std::string::npos) << c.what << "\n" << r.err;
    }
}

TEST(DamagedFiles, AStoredLevelOutOfRangeReadsAsTheNearestLevel) {
    struct Case {
        int stored;
        int readAs;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{2147483647, 1000000}}) {
        Installation game;
        StoreLevel(game.data, c.stored);
        RunResult r = game.Play();
        EXPECT_EQ(r.exitCode, 0) << c.stored << "\n" << r.err;
        EXPECT_NE(r.err.find("stored PlayerPrefs_CurrLevel " + std::to_string(c.stored) +
                             " is outside 1..1000000; "
                             "reading " +
                             std::to_string(c.readAs)),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("cannot start"), std::string::npos) << c.stored << "\n" << r.err;
        EXPECT_TRUE(game.TraceHas("\"Messenger_BallHitPlatform\""))
            << c.stored << ": the ball lands on a ring";
    }
}

TEST(DamagedFiles, ALevelThatCannotStartFailsTheRun) {
    Installation game;
    fs::remove(game.assets / "Data/StageStory_fbg.csv");
    RunResult r = game.Play();
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("ringfall: the run stopped: the level cannot start: no story row for level 1"),
              std::string::npos)
        << r.err;
}

// A settings file that cannot be read may still hold the progress: the game stops instead of playing on
// defaults that it would save over it, in play and in the bot alike.
TEST(DamagedFiles, AnUnreadableSaveIsLeftAloneAndTheGameStops) {
    for (const char* command : {"play", "bot"}) {
        Installation game;
        fs::create_directories(game.data / engine::FileSettingsStore::kFileName);
        std::vector<std::string> args = {"--assets", game.assets.string(), "--data-dir", game.data.string()};
        if (std::string(command) == "bot") {
            args.insert(args.begin(), "bot");
        } else {
            args.insert(args.end(), {"--headless", "--frames", "60"});
        }
        RunResult r = RunRingfall(args, game.work.Path());
        EXPECT_EQ(r.exitCode, 1) << command << "\n" << r.err;
        EXPECT_NE(r.err.find("cannot read the saved progress in " + game.data.string() +
                             "/settings.txt: it is a folder; it is left as it is"),
                  std::string::npos)
            << command << "\n"
            << r.err;
        EXPECT_TRUE(fs::is_directory(game.data / engine::FileSettingsStore::kFileName)) << command;
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(game.data)) left.push_back(entry.path().filename());
        EXPECT_EQ(left, std::vector<fs::path>{"settings.txt"}) << command << ": nothing set aside or written";
    }
}

// The bot keeps the rules of play: a data folder that cannot be made or written to is a failure.
TEST(DamagedFiles, TheBotFailsWhenNothingCanBeSaved) {
    TempFolder work;
    WriteFile(work.Path() / "a-file", "");
    struct Case {
        std::string dataDir;
        std::string message;
    };
    const Case cases[] = {
        {(work.Path() / "a-file").string(),
         "cannot use the data folder " + (work.Path() / "a-file").string()},
        {"/proc/self",
         "the progress could not be saved in /proc/self"},  // no files can be made there, even by root
    };
    for (const Case& c : cases) {
        RunResult r = RunRingfall(
            {"bot", "--levels", "1", "--assets", (kSource / "assets").string(), "--data-dir", c.dataDir},
            work.Path());
        EXPECT_EQ(r.exitCode, 1) << c.dataDir << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.dataDir << "\n" << r.err;
    }
    // Play has the same rule.
    RunResult play = RunRingfall({"--headless", "--frames", "30", "--assets", (kSource / "assets").string(),
                                  "--data-dir", "/proc/self"},
                                 work.Path());
    EXPECT_EQ(play.exitCode, 1) << play.err;
}

}  // namespace
