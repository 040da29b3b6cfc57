#pragma once
// TempAssets: a throw-away asset folder for table tests; removed with everything in it when it goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"

class TempAssets {
public:
    TempAssets() {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("ringfall-data-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_ / "Data");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file under the asset root, e.g. Write("Data/Skin.csv", "...").
    void Write(std::string_view path, std::string_view text) const {
        std::ofstream out(root_ / std::filesystem::path(std::string(path)),
                          std::ios::binary | std::ios::trunc);
        out << text;
    }
    void Remove(std::string_view path) const { std::filesystem::remove(root_ / std::string(path)); }

    engine::Resources Resources() const { return engine::Resources(root_); }

private:
    std::filesystem::path root_;
};
