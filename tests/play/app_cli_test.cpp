// The ringfall command as a whole program: exit codes and messages of its command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

using play::ReadFile;
using play::RunResult;
using play::RunRingfall;

namespace fs = std::filesystem;

// Runs the real program once per row and compares its exit code and a fragment of each output
// stream. The rows don't depend on each other or on their order.
TEST(AppCli, ExitCodesAndMessages) {
    struct Case {
        std::vector<std::string> args;  // "DATA" stands for a fresh data folder
        // 0 is a good run, 2 a command line that is refused, and 1 a run that failed on something
        // outside it, such as an asset folder that does not exist or a trace file that cannot be
        // written.
        int exitCode;
        // Looked for anywhere in the output, as is the one for stderr. An empty fragment is found
        // in any text, so it checks nothing.
        std::string stdoutHas;
        std::string stderrHas;
    };
    // Fragments that list switches or themes stop after the first names, so a change later in the
    // list does not break them. Values are matched by case: 'glow01' and 'EN' are refused. Options
    // are given both as two arguments and joined by '='.
    const Case cases[] = {
        {{"--headless", "--frames", "60", "--data-dir", "DATA"}, 0, "", ""},
        {{"--help"}, 0, "--frames N", ""},
        {{"--frobnicate"}, 2, "", "ringfall: unknown option '--frobnicate'"},
        {{"--headless"}, 2, "", "a headless run needs --frames N"},
        {{"--frames", "0", "--headless"}, 2, "", "'0' is out of range"},
        {{"--headless", "--frames", "1", "--screenshot", "no-such-folder/s.png", "--data-dir", "DATA"},
         1,
         "",
         "could not write no-such-folder/s.png"},
        {{"--screenshot", "s.png", "--data-dir", "DATA"}, 2, "", "--screenshot needs --frames N"},
        {{"--headless", "--frames", "30", "--switch", "IsShowStave=true", "--switch=IsEndlessEnable=true",
          "--data-dir", "DATA"},
         0,
         "",
         ""},
        {{"--switch", "IsShowStav=true"},
         2,
         "",
         "unknown switch 'IsShowStav' (the switches are IsEndlessEnable,"},
        {{"--switch", "IsShowStave"}, 2, "", "'IsShowStave' is not NAME=true or NAME=false"},
        {{"bot", "--switch", "IsFixedLevel=true"},
         2,
         "",
         "IsFixedLevel=true cannot be played: the fixed level sequence is not part of this game"},
        {{"bot", "--levels", "1", "--frames", "30", "--screenshot", "no-such-folder/s.png"},
         1,
         "",
         "could not write no-such-folder/s.png"},
        {{"--theme", "Glow"}, 2, "", "option --theme: unknown theme 'Glow' (the themes are piano, Horse01,"},
        {{"bot", "--theme", "glow01"},
         2,
         "",
         "unknown theme 'glow01' (the themes are piano, Horse01, BasketBall01,"},
        {{"--theme="}, 2, "", "option --theme: '' is not a theme name"},
        {{"--scene", "pick"}, 2, "", "option --scene: 'pick' is not one of game or change"},
        {{"--headless", "--frames", "30", "--scene", "change", "--data-dir", "DATA"}, 0, "", ""},
        {{"--headless", "--frames", "30", "--theme", "piano", "--data-dir", "DATA"}, 0, "", ""},
        {{"--lang", "fr"}, 2, "", "option --lang: 'fr' is not one of en or zh"},
        {{"bot", "--lang", "EN"}, 2, "", "option --lang: 'EN' is not one of en or zh"},
        {{"--headless", "--frames", "30", "--lang", "zh", "--data-dir", "DATA"}, 0, "", ""},
        {{"--headless", "--frames", "1", "--assets", "no-such-folder", "--data-dir", "DATA"},
         1,
         "",
         "asset folder no-such-folder does not exist"},
        {{"--headless", "--frames", "1", "--input", "missing.txt", "--data-dir", "DATA"},
         1,
         "",
         "cannot read input file missing.txt: no such file"},
        {{"--headless", "--frames", "1", "--trace", "no-such-folder/t.jsonl", "--data-dir", "DATA"},
         1,
         "",
         "cannot write trace file no-such-folder/t.jsonl"},
        {{"bot", "--levels", "1", "--data-dir", "DATA"}, 0, "level 1: won", ""},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so no save or output file of one run reaches the next. It is
        // also where the program runs, which makes relative names such as missing.txt point into
        // an empty folder.
        TempFolder work;
        std::vector<std::string> args = c.args;
        for (std::string& a : args) {
            // Only an argument that is exactly DATA is replaced; one like --data-dir=DATA would be
            // passed on as it stands. The folder is not created here, so the program has to make
            // it.
            if (a == "DATA") a = (work.Path() / "data").string();
        }
        RunResult r = RunRingfall(args, work.Path());
        // Prints the row as written in the table, with DATA in place of the temporary path, so a
        // failure is easy to find there.
        std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << what << "\n" << r.err;
        EXPECT_NE(r.out.find(c.stdoutHas), std::string::npos) << what << "\n" << r.out;
        EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << what << "\n" << r.err;
        if (c.exitCode == 0) {
            // A good run may log what it does, but nothing that went wrong.
            EXPECT_EQ(r.err.find("[warning]"), std::string::npos) << what << "\n" << r.err;
            EXPECT_EQ(r.err.find("[error]"), std::string::npos) << what << "\n" << r.err;
        }
    }
}

TEST(AppCli, WithoutADisplayTheWindowedGameSaysSoAndFails) {
    TempFolder work;
    // The prefix removes both display variables from the program's environment, so the test gives
    // the same result on a desktop as on a machine without a screen. No --headless here: the run
    // has to try for a window.
    RunResult r = RunRingfall({"--frames", "5", "--data-dir", "data"}, work.Path(),
                              "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.exitCode, 1);
    // The fragment ends before what could not be opened, so the rest of the message is free to
    // vary.
    EXPECT_NE(r.err.find("ringfall: cannot open a"), std::string::npos) << r.err;
}

TEST(AppCli, HelpListsEveryOption) {
    TempFolder work;
    RunResult r = RunRingfall({"--help"}, work.Path());
    // Stops here if the help itself failed, instead of reporting each of the entries below as
    // missing.
    ASSERT_EQ(r.exitCode, 0);
    // Written out by hand, with the value names as the help shows them: an option added to the
    // program is checked only once it is added here too.
    for (const char* option : {"--headless", "--frames N", "--seed N", "--assets DIR", "--data-dir DIR",
                               "--input FILE", "--trace FILE", "--screenshot FILE", "--host none|dev",
                               "--ab A|B", "ringfall bot", "ringfall bench"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

TEST(AppCli, ABadInputFileNamesItsLine) {
    TempFolder work;
    // The misspelt event is on the third line of the file, and the comment line counts: "# a drag"
    // is 1, "30 down" is 2, "31 mvoe" is 3. The temporary stream closes at the end of the
    // statement, so the file is complete before the program reads it.
    std::ofstream(work.Path() / "run.txt") << "# a drag\n30 down 540 960\n31 mvoe 600 960\n40 up 600 960\n";
    RunResult r = RunRingfall({"--headless", "--frames", "60", "--input", "run.txt", "--data-dir", "data"},
                              work.Path());
    // 1 and not 2: the command line is fine, the file it names is not.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("ringfall: run.txt:3: unknown event 'mvoe'"), std::string::npos) << r.err;
}

TEST(AppCli, AHeadlessRunTakesEveryOptionAndLeavesItsFiles) {
    TempFolder work;
    // The screen line carries no frame number, while the others start with theirs. The drag goes
    // from frame 30 to 40, and the back key comes at 60, the number of frames the run is given.
    std::ofstream(work.Path() / "run.txt")
        << "screen 720 1280\n30 down 540 960\n31 move 600 960\n40 up 600 960\n"
           "60 back\n";
    RunResult r = RunRingfall({"--headless", "--frames", "60", "--seed", "5", "--input", "run.txt", "--trace",
                               "t.jsonl", "--data-dir", "data", "--host", "dev", "--ab", "B"},
                              work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The trace and data folder were given as relative names, so both must turn up in the folder
    // the program ran in.
    EXPECT_TRUE(fs::exists(work.Path() / "t.jsonl"));
    EXPECT_TRUE(fs::exists(work.Path() / "data" / "settings.txt"));  // saved on quit
}

}  // namespace
