/*
 * Moves the encoded settings text between C++ memory and the page's localStorage through two
 * JavaScript functions. Construction reads and decodes the text once, and a text that fails to
 * decode is first copied to another key. Persist then encodes the entries and replaces the stored
 * value. The two halves share keepsDamaged_: once loading sets it, every later save is refused.
 */
#include "engine/io/WebSettingsStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/io/SettingsFormat.h"

namespace {

// These must match the numbers the JavaScript below returns. They are negative so that a length of
// 0 still means an empty stored text.
constexpr int kMissing = -1;
constexpr int kUnavailable = -2;
constexpr int kNotBytes = -3;

}  // namespace

// clang-format off
// The stored text's length, with the bytes in a malloc'd *bytes; or kMissing, kUnavailable (the page may
// not use localStorage), kNotBytes (a character above 255: not a text this store wrote).
EM_JS(int, ringfall_storage_read, (const char* key, unsigned char** bytes), {
    var text;
    try {
        // Merely touching localStorage can throw when the page is denied it, so the access itself
        // sits inside the try.
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        return -2;
    }
    if (text === null) return -1;
    var p = _malloc(text.length + 1);
    for (var i = 0; i < text.length; ++i) {
        var c = text.charCodeAt(i);
        if (c > 255) {
            // Freed here because *bytes is set only on success; with a negative result the caller
            // has no buffer to free.
            _free(p);
            return -3;
        }
        HEAPU8[p + i] = c;
    }
    HEAP32[bytes >> 2] = p;
    return text.length;
});

// 1 when stored; 0 when the browser refused (storage full or disabled).
EM_JS(int, ringfall_storage_write, (const char* key, const unsigned char* bytes, int length), {
    var parts = [];
    for (var i = 0; i < length; i += 8192) {
        // Each byte becomes one argument of fromCharCode, and engines limit the argument count,
        // hence the slices: 20000 bytes go as 8192, 8192 and 3616.
        parts.push(String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192))));
    }
    try {
        window.localStorage.setItem(UTF8ToString(key), parts.join(""));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace engine {
namespace {

// The text goes with its length, so a NUL in a damaged text is copied too; the key ends at its
// first NUL.
bool Store(const std::string& key, const std::string& text) {
    return ringfall_storage_write(key.c_str(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size())) == 1;
}

}  // namespace

WebSettingsStore::WebSettingsStore(std::string storageKey) : key_(std::move(storageKey)) {
    Load();
}

void WebSettingsStore::Load() {
    unsigned char* bytes = nullptr;
    int length = ringfall_storage_read(key_.c_str(), &bytes);
    if (length == kMissing) return;
    if (length == kUnavailable) {
        Log::Warning("Settings: this page may not use localStorage; progress lasts only while it is open");
        return;
    }
    if (length == kNotBytes) {
        keepsDamaged_ = true;  // not ours to copy byte for byte; leave it where it is
        Log::Error("Settings in localStorage '" + key_ +
                   "' are damaged (a character that is not a byte); starting from defaults and leaving "
                   "them as they are");
        return;
    }
    // Copied into a string so the malloc'd buffer can be freed at once, before the paths below
    // part.
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    std::free(bytes);
    DecodedSettings decoded = DecodeSettings(text);
    if (!decoded.entries) return SetAside(text, decoded.error);
    LoadEntries(std::move(*decoded.entries));
}

void WebSettingsStore::SetAside(const std::string& text, const std::string& reason) {
    std::string target = key_ + ".damaged-" + UtcStamp();
    std::string what = "Settings in localStorage '" + key_ + "' are damaged (" + reason + ")";
    // The copy must come before any save, since the next successful Persist replaces the damaged
    // text under key_.
    if (!Store(target, text)) {
        keepsDamaged_ = true;
        Log::Error(what +
                   " and could not be copied aside; starting from defaults and leaving them as "
                   "they are");
        return;
    }
    setAside_ = target;
    Log::Error(what + "; copied them to '" + target + "' and starting from defaults");
}

bool WebSettingsStore::Persist(const SettingsEntries& entries) {
    // Fails without logging, as loading has already reported the reason.
    if (keepsDamaged_) return false;
    EncodeSettingsInto(entries, encoded_);
    if (!Store(key_, encoded_)) {
        // failing_ limits the log to one error per run of failures: ten refused saves in a row log
        // once, and the next success logs once and clears it.
        if (!failing_)
            Log::Error("Settings: the browser would not store '" + key_ +
                       "' (storage full or disabled); will retry");
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("Settings: stored '" + key_ + "' again");
    failing_ = false;
    ++writeCount_;
    return true;
}

}  // namespace engine
