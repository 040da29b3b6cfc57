/*
 * Asks the browser for facts through small JavaScript functions and hands them on as C++ values.
 * Strings cross over as malloc'd UTF-8 buffers, which the C++ wrappers copy and then free.
 */
#include "engine/app/browser/PageFacts.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, ringfall_page_parameter, (const char* name), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var p = _malloc(size);
    stringToUTF8(value, p, size);
    return p;
});
// Where deviceMemory is undefined, Number gives NaN, which fails the comparison and becomes 0, the
// mark for "not told".
EM_JS(double, ringfall_device_memory_gb, (), {
    var gb = Number(navigator.deviceMemory);
    return gb > 0 ? gb : 0;
});
EM_JS(double, ringfall_page_clock_ms, (), { return Date.now(); });
EM_JS(char*, ringfall_browser_language, (), {
    var value = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    var size = lengthBytesUTF8(value) + 1;
    var p = _malloc(size);
    stringToUTF8(value, p, size);
    return p;
});
// clang-format on

namespace engine {

std::optional<std::string> PageParameter(const std::string& name) {
    char* value = ringfall_page_parameter(name.c_str());
    // Null means the name is absent; a name present without a value gives an empty string instead.
    if (!value) return std::nullopt;
    std::string out(value);
    std::free(value);
    return out;
}

std::optional<int> DeviceMemoryMB() {
    double gb = ringfall_device_memory_gb();
    if (!(gb > 0.0)) return std::nullopt;
    // 0.5 GB gives 512.
    return static_cast<int>(gb * 1024.0);
}

double PageClockMs() {
    return ringfall_page_clock_ms();
}

std::string BrowserLanguage() {
    char* value = ringfall_browser_language();
    std::string out(value ? value : "");
    std::free(value);
    return out;
}

}  // namespace engine
