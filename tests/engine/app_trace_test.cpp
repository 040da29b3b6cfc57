// Trace: one JSON object per line, stamped with the scene's frame and time, written through at once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Trace.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

// Opens the file by itself, so it can read while a trace still has it open. The line ends are
// dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AppTrace, EachKindIsOneJsonLineStampedWithTheClock) {
    TempFolder folder;
    std::string error;
    auto trace = engine::Trace::Open(folder.Path() / "t.jsonl", error);
    ASSERT_TRUE(trace) << error;
    engine::Time time;
    // The trace is given the clock's address and reads it at each write, so the changes made to
    // time below show up in later lines.
    trace->SetClock(&time);
    trace->Prefs("PlayerPrefs_Level", "1");  // before the first frame
    time.frameCount = 12;
    // As a float this is not exactly 0.2. The line has to show 0.2 all the same, because the time
    // is rounded to four places, just as 0.21666667 below becomes 0.2167.
    time.time = 12.0f / 60.0f;
    trace->Message("Messenger_PassPlatform", nlohmann::json::array({0}));
    trace->Analytics("Level", "Start", "3");
    time.frameCount = 13;
    time.time = 0.21666667f;
    // The fields given here follow frame, time and kind, in the order they are written.
    trace->Write("score", {{"score", 40}, {"best", 120}});
    EXPECT_EQ(trace->LinesWritten(), 4);
    EXPECT_FALSE(trace->Failed());

    // Lines are compared as text: the field order and the rounding of time are part of the format.
    EXPECT_EQ(ReadLines(folder.Path() / "t.jsonl"),
              (std::vector<std::string>{
                  R"({"frame":0,"time":0.0,"kind":"prefs","key":"PlayerPrefs_Level","value":"1"})",
                  R"({"frame":12,"time":0.2,"kind":"message","name":"Messenger_PassPlatform","args":[0]})",
                  R"({"frame":12,"time":0.2,"kind":"analytics","title":"Level","name":"Start","value":"3"})",
                  R"({"frame":13,"time":0.2167,"kind":"score","score":40,"best":120})",
              }));
    // The text comparison would also accept a wrong format copied into the expected lines, so each
    // line is parsed as JSON as well.
    for (const std::string& line : ReadLines(folder.Path() / "t.jsonl")) {
        auto j = nlohmann::json::parse(line);  // throws on a bad line
        EXPECT_TRUE(j.contains("frame") && j.contains("time") && j.contains("kind")) << line;
    }
}

TEST(AppTrace, LinesAreOnDiskAsSoonAsTheyAreWritten) {
    TempFolder folder;
    std::string error;
    auto trace = engine::Trace::Open(folder.Path() / "t.jsonl", error);
    ASSERT_TRUE(trace) << error;
    // No clock was set, so the line is stamped with frame 0 and time 0.0.
    trace->Message("Messenger_StartGame", nlohmann::json::array());
    // Still open: a run killed now would leave this line behind.
    EXPECT_EQ(ReadLines(folder.Path() / "t.jsonl"),
              std::vector<std::string>{
                  R"({"frame":0,"time":0.0,"kind":"message","name":"Messenger_StartGame","args":[]})"});
}

TEST(AppTrace, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    TempFolder folder;
    std::string error;
    auto trace = engine::Trace::Open(folder.Path() / "t.jsonl", error);
    ASSERT_TRUE(trace) << error;
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of \xfe. The length of 6 counts a, the two bad bytes, b, the line break
    // and the quote.
    trace->Prefs("Skin", std::string("a\xff\xfe"
                                     "b\n\"",
                                     6));
    auto lines = ReadLines(folder.Path() / "t.jsonl");
    // The line break inside the value must be escaped, or this one entry would be read as two
    // lines.
    ASSERT_EQ(lines.size(), 1u);
    auto j = nlohmann::json::parse(lines[0]);
    // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8. The line break
    // and the quote come back unchanged.
    EXPECT_EQ(j["value"],
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\n\"");
}

TEST(AppTrace, TheNullTraceWritesNothing) {
    engine::Trace trace;
    EXPECT_FALSE(trace.IsOpen());
    // Callers may write without asking IsOpen first: the call is accepted and dropped, and it
    // counts neither as a line nor as a failure.
    trace.Message("Messenger_StartGame", nlohmann::json::array());
    trace.Write("ui", {{"screen", "HUD"}});
    EXPECT_EQ(trace.LinesWritten(), 0);
    EXPECT_FALSE(trace.Failed());
}

TEST(AppTrace, AFileThatCannotBeCreatedIsNamedInTheError) {
    TempFolder folder;
    std::string error;
    // The parent folder is missing, and Open has to report that rather than create it.
    auto path = folder.Path() / "no-such-folder" / "t.jsonl";
    EXPECT_FALSE(engine::Trace::Open(path, error));
    EXPECT_EQ(error, "cannot write trace file " + path.string() + ": No such file or directory");
}

TEST(AppTrace, AFailedWriteIsReportedOnce) {
    std::string error;
    // /dev/full can be opened but refuses the data, so the failure appears at the first write.
    auto trace = engine::Trace::Open("/dev/full", error);
    if (!trace) GTEST_SKIP() << "no /dev/full here: " << error;
    engine::LogCapture log;
    trace->Message("Messenger_StartGame", nlohmann::json::array());
    // The second write fails too but must not log again, or a long run would repeat the message
    // for every line.
    trace->Message("Messenger_StartGame", nlohmann::json::array());
    EXPECT_TRUE(trace->Failed());
    EXPECT_EQ(trace->LinesWritten(), 0);
    EXPECT_EQ(log.Count("Trace file /dev/full could not be written"), 1);
}

}  // namespace
