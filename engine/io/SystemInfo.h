#pragma once
// SystemInfo: facts about the machine the game runs on: system memory and graphics memory in megabytes
// and the device model. The game sorts devices into tiers by the memory sizes. System memory comes from
// the OS; the rest have fixed defaults. Every value can be set, for tests and command-line options.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SystemInfo {
public:
    static constexpr int kDefaultSystemMemoryMB = 4096;  // when the OS does not tell
    static constexpr int kDefaultGraphicsMemoryMB = 2048;
    static constexpr const char* kDefaultDeviceModel = "Desktop";

    // Every value at its default, without asking the OS.
    SystemInfo() = default;
    // System memory from the OS (/proc/meminfo, else sysconf), the rest at their defaults.
    static SystemInfo Detect();

    int SystemMemoryMB() const { return systemMemoryMB_; }
    int GraphicsMemoryMB() const { return graphicsMemoryMB_; }
    const std::string& DeviceModel() const { return deviceModel_; }

    void SetSystemMemoryMB(int mb) { systemMemoryMB_ = mb; }
    void SetGraphicsMemoryMB(int mb) { graphicsMemoryMB_ = mb; }
    void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }

private:
    int systemMemoryMB_ = kDefaultSystemMemoryMB;
    int graphicsMemoryMB_ = kDefaultGraphicsMemoryMB;
    std::string deviceModel_ = kDefaultDeviceModel;
};

// The MemTotal line of a /proc/meminfo text, in whole megabytes; none when it is missing or malformed.
std::optional<int> ParseMemTotalMB(std::string_view meminfo);
// The system memory as sysconf reports it, in whole megabytes; none when it does not.
std::optional<int> SysconfMemoryMB();

}  // namespace engine
