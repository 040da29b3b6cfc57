// The text forms of PlayerPrefsManger's stored skin progress and date, apart from the store, so that they
// can be read and fuzzed on their own.
#include "game/core/PlayerPrefsManger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace {

// The first pieces of a text split at ':', empty pieces dropped and spaces around each trimmed. Views
// into the text, so reading a stored value (the skin checks do it in play) allocates nothing.
struct Pieces {
    static constexpr size_t kMost = 3;
    std::array<std::string_view, kMost> piece{};
    size_t count = 0;  // how many pieces the text has, kept ones or not

    explicit Pieces(std::string_view text) {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(PlayerPrefsManger::ballDataSep, start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view p = text.substr(start, end - start);
            while (!p.empty() && std::isspace(static_cast<unsigned char>(p.front()))) p.remove_prefix(1);
            while (!p.empty() && std::isspace(static_cast<unsigned char>(p.back()))) p.remove_suffix(1);
            if (!p.empty() && count < kMost) piece[count] = p;
            if (!p.empty()) ++count;
            start = end + 1;
        }
    }
    size_t size() const { return count; }
    std::string_view operator[](size_t i) const { return piece[i]; }
};

bool ParseInt(std::string_view s, int& out) {
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (!s.empty() && s[0] == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool SameLetters(std::string_view s, std::string_view lower) {
    return std::equal(s.begin(), s.end(), lower.begin(), lower.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

bool ParseBool(std::string_view s, bool& out) {
    if (SameLetters(s, "true")) return out = true, true;
    if (SameLetters(s, "false")) return out = false, true;
    return false;
}

}  // namespace

std::string PlayerPrefsManger::BallDataText(BallData data) {
    return std::to_string(data.process) + " : " + (data.isCompleted ? "True" : "False");
}

BallData PlayerPrefsManger::ParseBallData(std::string_view text, bool* ok) {
    const Pieces pieces(text);
    BallData data;
    bool good =
        pieces.size() >= 2 && ParseInt(pieces[0], data.process) && ParseBool(pieces[1], data.isCompleted);
    if (!good) data = BallData{};
    if (ok) *ok = good;
    return data;
}

std::string PlayerPrefsManger::DateText(DateTimeData d) {
    return std::to_string(d.year) + " : " + std::to_string(d.month) + " : " + std::to_string(d.day);
}

DateTimeData PlayerPrefsManger::ParseDate(std::string_view text, bool* ok) {
    DateTimeData d;
    if (text.empty()) {
        if (ok) *ok = true;
        return d;
    }
    const Pieces pieces(text);
    bool good = pieces.size() >= 3 && ParseInt(pieces[0], d.year) && ParseInt(pieces[1], d.month) &&
                ParseInt(pieces[2], d.day);
    if (!good) d = DateTimeData{};
    if (ok) *ok = good;
    return d;
}
