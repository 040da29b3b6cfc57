#pragma once
// XvfbServer: an X server of the test's own (Xvfb), for tests that open real windows. It tells us its
// display number through a pipe (-displayfd) and DISPLAY points at it while it lives. A machine without
// Xvfb fails these tests: they must never pass without having drawn anything. The server is told to end
// when the process that started it dies, however it dies (a benchmark stopped with Ctrl-C, a crash), so
// none is left running.
#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Start(std::string* error, int width = 720, int height = 1280) {
        int fds[2];
        if (pipe(fds) != 0) {
            *error = "pipe failed";
            return false;
        }
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The signal comes when the thread that forked ends; the benchmarks and tests fork on their
            // main thread.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(127);  // the parent is already gone
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            *error = "Xvfb did not start (is the xvfb package installed?)";
            return false;
        }
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        return true;
    }
    const std::string& Display() const { return display_; }

    ~XvfbServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Closing GLFW unloads Mesa's driver while memory it still owns is live; LeakSanitizer then reports that
// memory as leaked from an unknown module. Keeping the driver mapped (as a long-running game does)
// leaves it reachable, so the sanitizer run stays meaningful without a blanket suppression.
inline void KeepMesaDriverLoaded() {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}
