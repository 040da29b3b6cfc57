// The text forms of PlayerPrefsManger's stored skin progress and date, apart from the store, so that they
// can be read and fuzzed on their own.
#include "game/core/PlayerPrefsManger.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Splits at ':' dropping empty pieces, and trims spaces around each piece.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(PlayerPrefsManger::ballDataSep, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front())))
            piece.remove_prefix(1);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())))
            piece.remove_suffix(1);
        if (!piece.empty()) out.emplace_back(piece);
        start = end + 1;
    }
    return out;
}

bool ParseInt(const std::string& s, int& out) {
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseBool(std::string s, bool& out) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true") return out = true, true;
    if (s == "false") return out = false, true;
    return false;
}

}  // namespace

std::string PlayerPrefsManger::BallDataText(BallData data) {
    return std::to_string(data.process) + " : " + (data.isCompleted ? "True" : "False");
}

BallData PlayerPrefsManger::ParseBallData(std::string_view text, bool* ok) {
    auto pieces = Pieces(text);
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
    auto pieces = Pieces(text);
    bool good = pieces.size() >= 3 && ParseInt(pieces[0], d.year) && ParseInt(pieces[1], d.month) &&
                ParseInt(pieces[2], d.day);
    if (!good) d = DateTimeData{};
    if (ok) *ok = good;
    return d;
}
