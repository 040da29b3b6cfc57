#include "engine/render/text/Utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte starts, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if (length == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        char32_t value = lead & (0xFF >> (length + 1));
        int taken = 1;
        // A sequence cut short (by the end of the text or by a byte that does not continue it) is one
        // replacement for the bytes that were there.
        for (; taken < length && i + static_cast<size_t>(taken) < text.size(); ++taken) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]);
            if (!IsContinuation(c)) break;
            value = (value << 6) | (c & 0x3F);
        }
        if (taken < length) {
            out.push_back(kReplacementCharacter);
            i += static_cast<size_t>(taken);
            continue;
        }
        bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        out.push_back(overlong || surrogate || value > 0x10FFFF ? kReplacementCharacter : value);
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace engine
