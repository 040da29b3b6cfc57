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
    Utf8Decoder decoder;
    auto add = [&out](char32_t c) { out.push_back(c); };
    decoder.Feed(text, add);
    decoder.Finish(add);
    return out;
}

char32_t Utf8Decoder::Take(unsigned char byte) {
    if (length_ > 0) {
        if (!IsContinuation(byte)) {
            // A sequence cut short by a byte that does not continue it is one replacement for the bytes
            // that were there; the byte is read again on its own.
            length_ = 0;
            retake_ = true;
            return kReplacementCharacter;
        }
        value_ = (value_ << 6) | (byte & 0x3F);
        if (++taken_ < length_) return kNothing;
        const int length = length_;
        length_ = 0;
        const bool overlong = (length == 3 && value_ < 0x800) || (length == 4 && value_ < 0x10000);
        const bool surrogate = value_ >= 0xD800 && value_ <= 0xDFFF;
        return overlong || surrogate || value_ > 0x10FFFF ? kReplacementCharacter : value_;
    }
    const int length = SequenceLength(byte);
    if (length == 1) return byte;
    if (length == 0) return kReplacementCharacter;
    value_ = byte & (0xFF >> (length + 1));
    length_ = length;
    taken_ = 1;
    return kNothing;
}

}  // namespace engine
