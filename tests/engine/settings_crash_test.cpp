// The file store under SIGKILL: a child process saves in a loop and is killed at random moments; after
// every kill the file loads without complaint and holds one whole save, the last one the child finished
// or the one it was finishing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/FileSettingsStore.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/tools/settings_crash_values.h"

extern char** environ;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
};

Child SpawnWriter(const std::filesystem::path& folder) {
    Child child;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = SETTINGS_CRASH_WRITER;
    std::string folderText = folder.string();
    char* argv[] = {program.data(), folderText.data(), nullptr};
    if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    child.out = fds[0];
    return child;
}

// One line from the child, without its newline; empty at end of output.
std::string ReadLine(int fd) {
    std::string line;
    char ch = 0;
    while (::read(fd, &ch, 1) == 1) {
        if (ch == '\n') return line;
        line += ch;
    }
    return line;
}

// "saved 12" → 12 for `word` "saved"; -1 when the line is something else.
int Number(const std::string& line, const std::string& word) {
    if (line.rfind(word + " ", 0) != 0) return -1;
    return std::stoi(line.substr(word.size() + 1));
}

}  // namespace

TEST(SettingsCrash, EveryKillLeavesAWholeSave) {
    constexpr int kKills = 200;
    constexpr int kMaxDelayMicros = 3000;
    std::mt19937 random(20240611);  // fixed, so a failing run can be replayed
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);

    TempFolder folder;
    const std::filesystem::path temporary = folder.Path() / "settings.txt.tmp";
    int onDisk = 0;  // the save the file holds
    int totalSaves = 0, killedWhileWriting = 0, killedBeforeReport = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child = SpawnWriter(folder.Path());
        ASSERT_GT(child.pid, 0) << "cannot start " << SETTINGS_CRASH_WRITER;
        const std::string ready = ReadLine(child.out);
        ASSERT_EQ(Number(ready, "ready"), onDisk) << "the writer said: " << ready;

        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        int lastSaved = onDisk;
        for (std::string line = ReadLine(child.out); !line.empty(); line = ReadLine(child.out)) {
            ASSERT_EQ(Number(line, "saved"), lastSaved + 1) << "the writer said: " << line;
            ++lastSaved;
        }
        ::close(child.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";

        if (std::filesystem::exists(temporary)) ++killedWhileWriting;
        engine::LogCapture log;
        engine::FileSettingsStore store(folder.Path());
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(store.SetAsidePath().empty());
        const int loaded = store.GetInt("counter", 0);
        ASSERT_TRUE(loaded == lastSaved || loaded == lastSaved + 1)
            << "loaded save " << loaded << ", the writer had finished save " << lastSaved;
        ASSERT_TRUE(crashvalues::HoldsSave(store, loaded)) << "save " << loaded << " is not whole";
        if (loaded == lastSaved + 1) ++killedBeforeReport;
        totalSaves += loaded - onDisk;
        onDisk = loaded;
    }
    // Kills that all landed outside the writing of a file would prove nothing.
    EXPECT_GT(totalSaves, 0);
    EXPECT_GT(killedWhileWriting, 0);
    std::printf(
        "%d kills, %d saves, %d kills while a temporary was open, %d after the rename but before "
        "the report\n",
        kKills, totalSaves, killedWhileWriting, killedBeforeReport);
}
