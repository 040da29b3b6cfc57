#pragma once
// UseWaveWriter: points OpenAL Soft at its wave-file writer for this test process, so what the game plays
// is captured to a WAV file; returns that file. Must run before the process first touches OpenAL. The
// folder goes when the process ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::filesystem::path& UseWaveWriter() {
    namespace fs = std::filesystem;
    struct Folder {
        fs::path dir = fs::temp_directory_path() / ("ringfall-wave-" + std::to_string(getpid()));
        fs::path wav = dir / "capture.wav";
        Folder() {
            fs::create_directories(dir);
            fs::path config = dir / "alsoft.conf";
            std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
            setenv("ALSOFT_CONF", config.c_str(), 1);
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    };
    static const Folder folder;
    return folder.wav;
}
