// The child process of the settings crash test. Loads the store in the folder given as its argument, says
// "ready <n>" with the save number it found, then saves n+1, n+2, … for ever, saying "saved <n>" after each
// flush returned. The test kills it with SIGKILL at a random moment and checks what is on disk.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/io/FileSettingsStore.h"
#include "tests/engine/tools/settings_crash_values.h"

namespace {

// Unbuffered, so a line the test reads was written before the kill, never lost in a buffer.
void Say(const std::string& word, int n) {
    std::string line = word + " " + std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_crash_writer FOLDER\n");
        return 2;
    }
    engine::FileSettingsStore store(argv[1]);
    int n = store.GetInt("counter", 0);
    if (!crashvalues::HoldsSave(store, n)) {
        Say("mixed", n);
        return 1;
    }
    Say("ready", n);
    for (;;) {
        crashvalues::Store(store, ++n);
        if (!store.Flush()) {
            Say("failed", n);
            return 1;
        }
        Say("saved", n);
    }
}
