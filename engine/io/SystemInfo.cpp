/*
 * Finds the machine's physical memory in whole megabytes, first from the kernel's meminfo text
 * and, failing that, from sysconf. Each step hands on an empty optional when it has no usable
 * figure, so Detect replaces the default only with a number above zero.
 */
#include "engine/io/SystemInfo.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The division rounds down: 16315612 kB over 1024 gives 15933.
std::optional<int> ClampedMB(long long bytesOrKiB, long long perMB) {
    long long mb = bytesOrKiB / perMB;
    if (mb <= 0) return std::nullopt;  // no machine that runs the game has less than a megabyte
    if (mb > INT_MAX) return INT_MAX;
    return static_cast<int>(mb);
}

std::optional<std::string> ReadMeminfo() {
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<int> ParseMemTotalMB(std::string_view meminfo) {
    // The line reads "MemTotal:       16315612 kB".
    constexpr std::string_view kLabel = "MemTotal:";
    size_t at = 0;
    // The label is compared only at line starts, so the same words inside a line do not match.
    while (at < meminfo.size() && meminfo.substr(at, kLabel.size()) != kLabel) {
        size_t newline = meminfo.find('\n', at);
        if (newline == std::string_view::npos) return std::nullopt;
        at = newline + 1;
    }
    if (at >= meminfo.size()) return std::nullopt;
    std::string_view line = meminfo.substr(at + kLabel.size());
    line = line.substr(0, line.find('\n'));
    size_t digits = line.find_first_not_of(" \t");
    if (digits == std::string_view::npos) return std::nullopt;
    line.remove_prefix(digits);
    long long kib = 0;
    auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), kib);
    // What follows the number must be exactly " kB"; another unit, trailing text or a number too
    // big for long long gives none.
    if (ec != std::errc() || std::string_view(ptr, line.data() + line.size() - ptr) != " kB")
        return std::nullopt;
    return ClampedMB(kib, 1024);
}

std::optional<int> SysconfMemoryMB() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return std::nullopt;
    // Widened before multiplying, because long may be 32 bits and the byte count would overflow
    // it.
    return ClampedMB(static_cast<long long>(pages) * pageSize, 1024 * 1024);
}

SystemInfo SystemInfo::Detect() {
    SystemInfo info;
    std::optional<int> mb;
    if (auto meminfo = ReadMeminfo()) mb = ParseMemTotalMB(*meminfo);
    if (!mb) mb = SysconfMemoryMB();
    if (mb) info.SetSystemMemoryMB(*mb);
    return info;
}

}  // namespace engine
