#pragma once
// PageFacts: what the page's address and the browser tell the game at start-up.
#include <optional>
#include <string>

namespace engine {

// The value of `name` in the page address's query (`?seed=7&trace=1`), or none when it is not there.
std::optional<std::string> PageParameter(const std::string& name);
// navigator.deviceMemory in megabytes (browsers round it, and some cap it at 8 GB); none where the
// browser does not tell.
std::optional<int> DeviceMemoryMB();
// Milliseconds since 1970 by the page's clock.
double PageClockMs();
// The language the browser prefers, as a tag ("zh-CN", "en-US"); empty where it does not tell.
std::string BrowserLanguage();

}  // namespace engine
