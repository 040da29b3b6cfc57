#pragma once
// UTF-8 decoding for text drawing. Broken input never stops a label: every malformed sequence (stray
// continuation bytes, truncated, overlong or surrogate forms, values past U+10FFFF) reads as U+FFFD.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

// The same decoding fed piece by piece, handing each character to a callback as it is complete: the
// pieces read as one text until Finish, so a sequence may run over from one piece into the next.
// Nothing is allocated.
class Utf8Decoder {
public:
    template <class Emit>
    void Feed(std::string_view bytes, Emit&& emit) {
        for (char b : bytes) {
            const char32_t c = Take(static_cast<unsigned char>(b));
            if (c != kNothing) emit(c);
            if (retake_) {  // the byte cut a sequence short and starts something of its own
                retake_ = false;
                const char32_t again = Take(static_cast<unsigned char>(b));
                if (again != kNothing) emit(again);
            }
        }
    }
    // Ends the text: a sequence it cut short is one replacement.
    template <class Emit>
    void Finish(Emit&& emit) {
        if (length_ > 0) emit(kReplacementCharacter);
        length_ = 0;
    }

private:
    static constexpr char32_t kNothing = 0xFFFFFFFF;
    // One byte: the character it completes, or kNothing.
    char32_t Take(unsigned char byte);

    char32_t value_ = 0;
    int length_ = 0;  // of the sequence being read; 0 between characters
    int taken_ = 0;
    bool retake_ = false;
};

}  // namespace engine
