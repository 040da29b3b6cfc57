#pragma once
// Runs the ringfall program as a whole, as a player or a script would, and reads what it wrote.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace play {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` with `args` in `workDir`, capturing both streams. `env` goes before the program
// ("env -u DISPLAY").
inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const fs::path& workDir, const std::string& env = "") {
    std::string command = "cd " + Quote(workDir.string()) + " && " + env + " " + Quote(program);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote((workDir / "out.txt").string()) + " 2>" + Quote((workDir / "err.txt").string());
    int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(workDir / "out.txt");
    r.err = ReadFile(workDir / "err.txt");
    return r;
}

// Runs build/ringfall, the game's program.
inline RunResult RunRingfall(const std::vector<std::string>& args, const fs::path& workDir,
                             const std::string& env = "") {
    return RunProgram(RINGFALL_BINARY, args, workDir, env);
}

#ifdef RINGFALL_BENCH_BINARY
// Runs build/ringfall_bench: the same program, counting its heap allocations.
inline RunResult RunCountingRingfall(const std::vector<std::string>& args, const fs::path& workDir) {
    return RunProgram(RINGFALL_BENCH_BINARY, args, workDir);
}
#endif

// The trace file as one JSON object per line.
inline std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

}  // namespace play
