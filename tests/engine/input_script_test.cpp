// ScriptedInput: the text format of headless input files, and how a script drives Input frame by frame.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/settings_temp_folder.h"

namespace fs = std::filesystem;

namespace {

using engine::InputEvent;
using engine::ScriptedInput;
using engine::TouchPhase;

// "frame:what" for each entry, e.g. "30:touch 0 Began 540,960", "60:key 0 down", "70:tap HUD".
std::vector<std::string> Summary(const ScriptedInput& s) {
    // Each entry becomes one string, kept in the order entries() gives them, so a single vector
    // comparison checks the count, the order, the frames and the contents together.
    std::vector<std::string> out;
    for (const ScriptedInput::Entry& e : s.entries()) {
        std::string what;
        const InputEvent& ev = e.event;
        switch (ev.type) {
            case InputEvent::Type::Touch:
                // The int casts drop any fraction, so the 110.5 in the touch case below shows as
                // 110. A parser that lost the half pixel would still pass here.
                what = "touch " + std::to_string(ev.fingerId) + " " + engine::TouchPhaseName(ev.phase) + " " +
                       std::to_string(static_cast<int>(ev.position.x)) + "," +
                       std::to_string(static_cast<int>(ev.position.y));
                break;
            case InputEvent::Type::Key:
                // A key shows as its KeyCode number: escape is 0, left is 2 and f11 is 10 in the
                // expected strings. Reordering that enum changes what the tables must say.
                what = "key " + std::to_string(static_cast<int>(ev.key)) + (ev.down ? " down" : " up");
                break;
            case InputEvent::Type::Screen:
                what = "screen " + std::to_string(ev.width) + "x" + std::to_string(ev.height);
                break;
            case InputEvent::Type::Tap:
                what = "tap " + ev.widget;
                break;
            case InputEvent::Type::Wheel:
                // to_string writes six decimals, and the cut keeps four characters including the
                // sign: -3 becomes "-3.0" and 0.5 becomes "0.50".
                what = "wheel " + std::to_string(ev.wheel).substr(0, 4);
                break;
            case InputEvent::Type::Clock: {
                // Read back in local time, as it was written.
                const auto seconds = static_cast<std::time_t>(ev.clock);
                std::tm local{};
                // The script's date is read as local time, so converting back with the same zone
                // gives the same text on a machine in any time zone. localtime_r fills the
                // caller's own struct instead of a shared static one.
                localtime_r(&seconds, &local);
                // The format yields 16 characters for a four-digit year, so 32 bytes leave room
                // for the terminator.
                char text[32];
                std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
                what = std::string("clock ") + text;
                break;
            }
        }
        out.push_back(std::to_string(e.frame) + ":" + what);
    }
    return out;
}

// Each script is parsed on its own and its summary compared as a whole, so an extra event fails a
// case just as a missing one does.
TEST(InputScript, GoodScriptsGiveTheirEventsInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Some rows pin rules that are easy to lose. A mouse move needs no press before it, 'back'
    // alone makes a press and a release in the same frame, and a date without a time means noon.
    // Blank lines, tabs, a carriage return at the line's end and text after # leave no event,
    // while single spaces inside a widget's name survive.
    const Case cases[] = {
        {"", {}},
        {"# only a comment\n\n   \n", {}},
        {"30 down 540 960\n31 move 600 960\n40 up 600 960\n",
         {"30:touch 0 Began 540,960", "31:touch 0 Moved 600,960", "40:touch 0 Ended 600,960"}},
        {"5 move 10 20   # the mouse moves without its button\n", {"5:touch 0 Moved 10,20"}},
        {"50 touch 1 began 100 200\n51 touch 1 moved 110.5 200\n52 touch 1 canceled 110 200\n",
         {"50:touch 1 Began 100,200", "51:touch 1 Moved 110,200", "52:touch 1 Canceled 110,200"}},
        {"1 touch 0 began 1 2\n1 touch 0 ended 1 2\n", {"1:touch 0 Began 1,2", "1:touch 0 Ended 1,2"}},
        {"60 back\n", {"60:key 0 down", "60:key 0 up"}},
        {"70 tap UIRoot/QuitUI/Yes\n71 tap  Main Menu/Play  # spaces inside a name\n",
         {"70:tap UIRoot/QuitUI/Yes", "71:tap Main Menu/Play"}},
        {"100 screen 720 1280\r\n", {"100:screen 720x1280"}},
        {"\t3\tdown\t-5\t2000\n", {"3:touch 0 Began -5,2000"}},
        {"80 wheel -3\n81 wheel 0.5\n", {"80:wheel -3.0", "81:wheel 0.50"}},
        {"90 date 2019-03-06\n91 date 2019-03-06 23:59\n92 date 2018-12-31 00:00\n",
         {"90:clock 2019-03-06 12:00", "91:clock 2019-03-06 23:59", "92:clock 2018-12-31 00:00"}},
        {"7 down 1 1\n7 up 1 1\n7 down 2 2\n",
         {"7:touch 0 Began 1,1", "7:touch 0 Ended 1,1", "7:touch 0 Began 2,2"}},
        // A key goes down and comes up on its own lines, unlike the back key's one.
        {"8 key left down\n20 key left up\n21 key f11 down\n",
         {"8:key 2 down", "20:key 2 up", "21:key 10 down"}},
        {"9 key escape down\n", {"9:key 0 down"}},
        {"3 dt 0.05\n3 down 1 1\n", {"3:touch 0 Began 1,1"}},  // a frame's length is no event
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = ScriptedInput::Parse(c.text, "good.txt", error);
        // An ASSERT rather than an EXPECT, because the next lines dereference the script. It ends
        // the whole test, so the rows after a failing one are not run.
        ASSERT_TRUE(script) << c.text << "\n" << error;
        EXPECT_EQ(Summary(*script), c.expected) << c.text;
        // Holds for the '100 screen 720 1280' row too: with a frame number in front, the line is
        // an event at that frame and leaves the starting size unset.
        EXPECT_FALSE(script->initialScreen()) << c.text;
    }
}

// The same word has two meanings, told apart by the frame number. Without one it describes the
// state before frame 1 and must come before the events.
TEST(InputScript, AScreenLineWithoutAFrameSetsTheStartingSize) {
    std::string error;
    auto script = ScriptedInput::Parse("# phone\nscreen 1080 2340\n1 down 1 1\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    // The size is optional, so its presence is asserted before it is dereferenced on the next
    // line.
    ASSERT_TRUE(script->initialScreen());
    EXPECT_EQ(*script->initialScreen(), std::make_pair(1080, 2340));
    // Only the press is listed: the head's screen line is stored apart and does not show up among
    // the entries.
    EXPECT_EQ(Summary(*script), std::vector<std::string>{"1:touch 0 Began 1,1"});
}

TEST(InputScript, ABadLineIsReportedWithTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // the whole message
    };
    // Besides the shape of each line, the rows check state carried between lines: frames may
    // repeat but not go back, a second press names the line of the first, and a finger that ended
    // is no longer down, so the third line of began, ended, ended is refused. The rows with raw
    // bytes check that control characters and broken UTF-8 are printed as \x escapes, while a
    // complete UTF-8 character is printed as it is.
    const Case cases[] = {
        {"30 dwon 1 1\n",
         "bad.txt:1: unknown event 'dwon' (down, move, up, touch, back, key, tap, screen, wheel, date or "
         "dt)"},
        {"1 wheel\n",
         "bad.txt:1: 'wheel' needs the notches turned: a number from -1000 to 1000 (positive: towards the "
         "top)"},
        {"1 wheel 5000\n",
         "bad.txt:1: 'wheel' needs the notches turned: a number from -1000 to 1000 (positive: towards the "
         "top)"},
        {"1 date 2019-3-6\n",
         "bad.txt:1: 'date' needs a day YYYY-MM-DD (years 1971 to 9999) and may add a time HH:MM"},
        {"1 date 2019-13-01\n",
         "bad.txt:1: 'date' needs a day YYYY-MM-DD (years 1971 to 9999) and may add a time HH:MM"},
        {"1 date 2019-03-06 25:00\n",
         "bad.txt:1: 'date' needs a day YYYY-MM-DD (years 1971 to 9999) and may add a time HH:MM"},
        {"1 date 2019-02-30\n", "bad.txt:1: 'date': 2019-02-30 is not a day of the calendar"},
        {"# fine\ndown 1 1\n",
         "bad.txt:2: a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not 'down'"},
        {"0 back\n",
         "bad.txt:1: a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not '0'"},
        {"-3 back\n",
         "bad.txt:1: a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not '-3'"},
        {"99999999999 back\n",
         "bad.txt:1: a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not "
         "'99999999999'"},
        {"12\n", "bad.txt:1: a frame number needs an event after it"},
        {"40 back\n30 back\n", "bad.txt:2: frame 30 comes after frame 40; frames must not go backwards"},
        {"1 down 5\n", "bad.txt:1: 'down' needs a position: two numbers x y in screen pixels"},
        {"1 down 5 6 7\n", "bad.txt:1: 'down' needs a position: two numbers x y in screen pixels"},
        {"1 down x 6\n", "bad.txt:1: 'down' needs a position: two numbers x y in screen pixels"},
        {"1 down nan 6\n", "bad.txt:1: 'down' needs a position: two numbers x y in screen pixels"},
        {"1 down 1e99 6\n", "bad.txt:1: 'down' needs a position: two numbers x y in screen pixels"},
        {"1 down 1 1\n2 down 1 1\n", "bad.txt:2: the mouse button is already down (since line 1)"},
        {"1 up 1 1\n", "bad.txt:1: the mouse button is not down"},
        {"1 touch 2 moved 1 1\n", "bad.txt:1: touch 2 is not down"},
        {"1 touch 2 began 1 1\n2 touch 2 ended 1 1\n3 touch 2 ended 1 1\n", "bad.txt:3: touch 2 is not down"},
        {"1 touch -1 began 1 1\n",
         "bad.txt:1: 'touch' needs a finger number (0 or more), then a phase and x y"},
        {"1 touch 1\n", "bad.txt:1: 'touch 1' needs a phase: began, moved, ended or canceled"},
        {"1 touch 1 stationary 1 1\n",
         "bad.txt:1: unknown touch phase 'stationary' (began, moved, ended or canceled; a finger with no "
         "event "
         "in a frame is stationary)"},
        {"1 touch 1 pressed 1 1\n",
         "bad.txt:1: unknown touch phase 'pressed' (began, moved, ended or canceled)"},
        {"1 back now\n", "bad.txt:1: 'back' takes nothing after it, found 'now'"},
        {"1 tap\n", "bad.txt:1: 'tap' needs the name of a widget"},
        {"1 tap   # nothing\n", "bad.txt:1: 'tap' needs the name of a widget"},
        {"1 screen 0 100\n",
         "bad.txt:1: 'screen' needs a width and a height in pixels, each from 1 to 16384"},
        {"screen 100\n", "bad.txt:1: 'screen' needs a width and a height in pixels, each from 1 to 16384"},
        {"1 back\nscreen 100 100\n",
         "bad.txt:2: a 'screen' line without a frame belongs to the start: it comes once, before every "
         "event (write 'FRAME screen W H' for a later change)"},
        {"1 key\n",
         "bad.txt:1: 'key' needs a key: escape, backspace, left, right, a, d, space, enter, m, f, f11"},
        {"1 key tab down\n",
         "bad.txt:1: 'key' needs a key: escape, backspace, left, right, a, d, space, enter, m, f, f11 (not "
         "'tab')"},
        {"1 key left\n", "bad.txt:1: 'key left' needs 'down' or 'up' after it"},
        {"1 key left pressed\n", "bad.txt:1: 'key left' needs 'down' or 'up' after it"},
        {"1 dt\n", "bad.txt:1: 'dt' needs the frame's length in seconds, from 0 to 60"},
        {"1 dt -0.1\n", "bad.txt:1: 'dt' needs the frame's length in seconds, from 0 to 60"},
        {"1 dt 61\n", "bad.txt:1: 'dt' needs the frame's length in seconds, from 0 to 60"},
        {"1 dt 0.02\n1 dt 0.03\n", "bad.txt:2: frame 1 has a length already"},
        {"5 dt 0.02\n4 back\n", "bad.txt:2: frame 4 comes after frame 5; frames must not go backwards"},
        {"seed x\n", "bad.txt:1: 'seed' needs one whole number from 0 to 2^64-1"},
        {"clock -5\n", "bad.txt:1: 'clock' needs one whole number of seconds since 1970"},
        {"seed 1\nseed 1\n",
         "bad.txt:2: a 'seed' line without a frame belongs to the start: it comes once, before "
         "every event"},
        {"1 dt 0.02\nclock 5\n",
         "bad.txt:2: a 'clock' line without a frame belongs to the start: it comes once, "
         "before every event"},
        {"1 \x1b[2J\x07\xff\x01 1 1\n",
         "bad.txt:1: unknown event '\\x1B[2J\\x07\\xFF\\x01' (down, move, up, touch, back, key, tap, screen, "
         "wheel, date or dt)"},
        {"1 t\xc3\n",
         "bad.txt:1: unknown event 't\\xC3' (down, move, up, touch, back, key, tap, screen, wheel, date or "
         "dt)"},
        {"\xe5\x85\xb3 back\n",
         "bad.txt:1: a line starts with a frame number (1 or more), 'screen', 'seed' or 'clock', not "
         "'\xe5\x85\xb3'"},
        {"screen 100 100\nscreen 100 100\n",
         "bad.txt:2: a 'screen' line without a frame belongs to the start: it comes once, before every "
         "event (write 'FRAME screen W H' for a later change)"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by the previous row cannot satisfy this
        // one.
        std::string error;
        // EXPECT lets the loop go on after a failure, so one run reports every row that is wrong.
        // Nothing here dereferences the result, so stopping is not needed.
        EXPECT_FALSE(ScriptedInput::Parse(c.text, "bad.txt", error)) << c.text;
        EXPECT_EQ(error, c.expected) << c.text;
    }
}

TEST(InputScript, TheHeadNamesTheRunsStartAndDtLinesTheFramesLengths) {
    std::string error;
    // The seed is 2^64-1, the largest the format takes, which would not survive a detour through a
    // signed 64-bit integer or a double. Frame 9 has a length but no event.
    auto script = ScriptedInput::Parse(
        "seed 18446744073709551615\nclock 1767225600\nscreen 720 1280\n2 dt 0.05\n2 down 1 1\n9 dt 0\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed(), 18446744073709551615u);
    EXPECT_EQ(script->clock(), 1767225600);
    EXPECT_EQ(script->initialScreen(), std::make_pair(720, 1280));
    // Frames 1 and 3 surround the frame with a dt line: a length applies to its own frame only and
    // is not carried on to the next.
    EXPECT_EQ(script->FrameSeconds(1), ScriptedInput::kFrameSeconds);
    // The comparison is exact, so the text 0.05 must become the very float that the literal 0.05f
    // is. A recorded run depends on this to replay with identical frame lengths.
    EXPECT_EQ(script->FrameSeconds(2), 0.05f);
    EXPECT_EQ(script->FrameSeconds(3), ScriptedInput::kFrameSeconds);
    // Zero is a length in its own right and must not be taken for "no dt line", which would give
    // kFrameSeconds.
    EXPECT_EQ(script->FrameSeconds(9), 0.0f);
    EXPECT_EQ(script->LastFrame(), 9) << "a frame's length counts as a frame the script reaches";

    // Without head lines, seed() and clock() must both test as false, so a caller can tell that
    // the script leaves them open.
    auto plain = ScriptedInput::Parse("1 back\n", "p.txt", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->seed());
    EXPECT_FALSE(plain->clock());
}

// Covers the failures that come before parsing, each with its own message, and then a parse error,
// which must carry the path in place of the short name that the Parse tests pass in.
TEST(InputScript, LoadNamesTheFileItCannotRead) {
    TempFolder folder;
    std::string error;
    fs::path missing = folder.Path() / "missing.txt";
    EXPECT_FALSE(ScriptedInput::Load(missing, error));
    EXPECT_EQ(error, "cannot read input file " + missing.string() + ": no such file");
    // The temporary folder itself serves as the path: it exists, so "no such file" would be
    // misleading.
    EXPECT_FALSE(ScriptedInput::Load(folder.Path(), error));
    EXPECT_EQ(error, "cannot read input file " + folder.Path().string() + ": it is a folder");

    fs::path file = folder.Path() / "run.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << "1 down 1 1\n2 dwon 1 1\n";
    EXPECT_FALSE(ScriptedInput::Load(file, error));
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with the path, the line and the bad word. The list of valid events after it is left
    // to the table of bad lines.
    EXPECT_EQ(error.rfind(file.string() + ":2: unknown event 'dwon'", 0), 0u) << error;

    // A file too large to be a script is refused before it is read (a sparse file takes no disk).
    fs::path huge = folder.Path() / "huge.txt";
    // The file has to exist before resize_file can grow it.
    std::ofstream(huge) << "1 back\n";
    // One byte over the limit is the smallest size that must be refused, so this also catches a
    // check that is off by one.
    fs::resize_file(huge, ScriptedInput::kMaxFileBytes + 1);
    EXPECT_FALSE(ScriptedInput::Load(huge, error));
    EXPECT_EQ(error, "input file " + huge.string() + " is too large (" +
                         std::to_string(ScriptedInput::kMaxFileBytes + 1) +
                         " bytes; an input script may have up to " +
                         std::to_string(ScriptedInput::kMaxFileBytes) + ")");
}

// Runs script and Input together, in the order a real frame uses them: feed the frame's events,
// begin the frame, then read the state.
TEST(InputScript, FeedQueuesEachFramesEventsOnTheInput) {
    std::string error;
    auto script =
        ScriptedInput::Parse("2 down 100 200\n2 move 150 200\n4 up 150 200\n6 back\n", "f.txt", error);
    ASSERT_TRUE(script) << error;
    // The expected list has seven frames, one more than the script reaches, to see that the back
    // key's release is gone again in frame 7.
    EXPECT_EQ(script->LastFrame(), 6);
    EXPECT_EQ(script->EntriesAt(2).size(), 2u);
    EXPECT_TRUE(script->EntriesAt(3).empty());

    // Frame by frame: touch 0 phase (or "-" with no touch), and whether the back key was released.
    const std::vector<std::string> expected = {"-", "Began", "Moved", "Ended", "-", "- back", "-"};
    engine::Input input;
    for (int frame = 1; frame <= static_cast<int>(expected.size()); ++frame) {
        // Feed only queues; BeginFrame turns the queue into state. Swapping the two would show
        // each event one frame late.
        script->Feed(input, frame);
        input.BeginFrame();
        // The pointer is null when finger 0 has no touch in this frame. The press and the move
        // both belong to frame 2, yet the expected phases are Began in frame 2 and Moved in frame
        // 3, since a touch shows one phase per frame and the move has to wait.
        const engine::Touch* t = input.FindTouch(0);
        std::string seen = t ? engine::TouchPhaseName(t->phase) : "-";
        if (input.BackKeyReleased()) seen += " back";
        EXPECT_EQ(seen, expected[static_cast<size_t>(frame - 1)]) << "frame " << frame;
    }
}

}  // namespace
