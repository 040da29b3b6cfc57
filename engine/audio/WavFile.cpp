/*
 * Turns WAV bytes into a mono float clip and a clip back into WAV bytes. ReadWav loads a file and
 * hands it to ParseWav, which walks the chunks; ParseFormat has to accept a fmt chunk before the
 * data chunk can be decoded, because the frame size and DecodeSample depend on it. The first data
 * chunk ends the walk. In the other direction WriteWav saves what EncodeWav builds, a fixed
 * 44-byte header followed by the samples. The parsing functions report through an error string,
 * and the two file functions log.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/Log.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Built from single bytes, so the little-endian field reads the same on any host and at any
// alignment.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened before the shift; as a plain int, a top byte of 128 or more would be
    // shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
};

// Returns false in every case, so a check can set the text and leave in one statement.
bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// Expects `size` readable bytes at `p`, just past the chunk header. Success guarantees at least
// one channel and at least 8 bits per sample, which ParseWav needs because it divides by the frame
// size.
bool ParseFormat(const uint8_t* p, uint32_t size, Format& format, std::string* error) {
    if (size < 16) return Fail(error, "fmt chunk too short");
    format.tag = ReadU16(p);
    format.channels = ReadU16(p + 2);
    format.sampleRate = ReadU32(p + 4);
    format.bitsPerSample = ReadU16(p + 14);
    if (format.tag == kFormatExtensible) {
        if (size < 40) return Fail(error, "extensible fmt chunk too short");
        format.tag = ReadU16(p + 24);  // the first two bytes of the sub-format GUID carry the plain tag
    }
    if (format.channels == 0) return Fail(error, "no channels");
    // The upper limit also keeps the later cast of the rate to int from overflowing.
    if (format.sampleRate == 0 || format.sampleRate > 1000000) return Fail(error, "bad sample rate");
    bool intPcm = format.tag == kFormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                               format.bitsPerSample == 24 || format.bitsPerSample == 32);
    bool floatPcm = format.tag == kFormatFloat && (format.bitsPerSample == 32 || format.bitsPerSample == 64);
    if (!intPcm && !floatPcm) return Fail(error, "unsupported sample format");
    return true;
}

// One sample in [-1, 1] from its bytes.
float DecodeSample(const uint8_t* p, const Format& format) {
    if (format.tag == kFormatFloat) {
        if (format.bitsPerSample == 32) {
            float f;
            // Copied rather than read through a cast pointer, as the sample may sit at an
            // unaligned address.
            std::memcpy(&f, p, 4);
            return f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return static_cast<float>(d);
    }
    switch (format.bitsPerSample) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: byte 0 gives -1, 128 gives 0 and 255
            // about 0.992.
            return (p[0] - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(ReadU16(p)) / 32768.0f;
        case 24: {
            // The three bytes fill the top of a 32-bit word, so the sample's sign bit becomes the
            // word's. Bytes 00 00 80 make 0x80000000, which is -1.0 after the division.
            uint32_t bits = static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                            static_cast<uint32_t>(p[2]) << 24;
            return static_cast<float>(static_cast<int32_t>(bits) / 2147483648.0);
        }
        default:
            return static_cast<float>(static_cast<int32_t>(ReadU32(p)) / 2147483648.0);
    }
}

void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void AppendTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::optional<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string* error) {
    // The length test must come first, since the comparisons read up to byte 12. The RIFF size
    // field between the two tags is not looked at.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = ReadU32(chunk + 4);
        // Cannot wrap below zero: the loop condition has already made sure the 8-byte chunk header
        // fits.
        size_t available = bytes.size() - (at + 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A cut-off fmt chunk ends the walk before ParseFormat could read past the buffer; the
            // error is then chosen below the loop.
            if (size > available) break;
            if (!ParseFormat(chunk + 8, size, format, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                Fail(error, "data chunk before fmt chunk");
                return std::nullopt;
            }
            // A writer that was stopped early may leave the size unset or too large: read what is there.
            size_t dataSize = std::min<size_t>(size, available);
            size_t frameBytes = static_cast<size_t>(format.channels) * (format.bitsPerSample / 8);
            // Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo, at 4
            // bytes a frame, give 2 frames.
            size_t frames = dataSize / frameBytes;
            AudioClip clip;
            clip.sampleRate = static_cast<int>(format.sampleRate);
            clip.samples.resize(frames);
            const uint8_t* p = chunk + 8;
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < format.channels; ++c, p += format.bitsPerSample / 8)
                    sum += DecodeSample(p, format);
                clip.samples[f] = sum / format.channels;
            }
            return clip;
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are padded to an even size
    }
    Fail(error, haveFormat ? "no data chunk" : "no fmt chunk");
    return std::nullopt;
}

std::optional<AudioClip> ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("audio: cannot open " + path.string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<AudioClip> clip = ParseWav(bytes, &error);
    if (!clip) {
        Log::Warning("audio: " + path.string() + ": " + error);
        return std::nullopt;
    }
    clip->name = path.stem().string();
    return clip;
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<int16_t> pcm = ToPcm16(clip);
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    AppendTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36. With 100 samples the data is 200 bytes, this field 236 and the file
    // 244.
    AppendU32(out, 36 + dataBytes);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendU32(out, 16);
    AppendU16(out, kFormatPcm);
    AppendU16(out, 1);
    AppendU32(out, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second, then bytes per frame and bits per sample; all three follow from one 2-byte
    // channel and must change together.
    AppendU32(out, static_cast<uint32_t>(clip.sampleRate) * 2);
    AppendU16(out, 2);
    AppendU16(out, 16);
    AppendTag(out, "data");
    AppendU32(out, dataBytes);
    for (int16_t s : pcm) AppendU16(out, static_cast<uint16_t>(s));
    return out;
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the one test below covers a failed open, write or flush.
    out.close();
    if (!out) {
        Log::Warning("audio: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
