// WAV files: what the game writes reads back, the formats OpenAL's writer and other tools produce decode
// right, and damaged files give a reason instead of a crash.
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Little-endian bytes of a RIFF/WAVE file, chunk by chunk.
class WavBytes {
public:
    // Copies exactly four characters and leaves out the terminator, so a tag must have at least
    // four; "fmt " needs its trailing space.
    WavBytes& Tag(const char* tag) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        return *this;
    }
    // The value's bytes are copied as they lie in memory, so the little-endian result depends on
    // the tests running on a little-endian machine.
    WavBytes& U16(uint16_t v) { return Raw(&v, 2); }
    WavBytes& U32(uint32_t v) { return Raw(&v, 4); }
    template <class T>
    WavBytes& Samples(std::initializer_list<T> values) {
        // The element type sets the width of each sample in the file. No pad byte is added, so a
        // case with an odd chunk has to supply its own.
        for (T v : values) Raw(&v, sizeof v);
        return *this;
    }
    WavBytes& Raw(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
        return *this;
    }
    // "RIFF" header with the size fixed up from what follows.
    std::vector<uint8_t> File() const {
        // Builds the header in a second object, so the chunks collected here stay as they are.
        WavBytes out;
        // The RIFF size counts the "WAVE" tag but not the eight bytes of "RIFF" and the size
        // itself. Without any chunks it is 4, in a file of 12 bytes.
        out.Tag("RIFF").U32(static_cast<uint32_t>(bytes_.size() + 4)).Tag("WAVE");
        out.bytes_.insert(out.bytes_.end(), bytes_.begin(), bytes_.end());
        return out.bytes_;
    }
    WavBytes& Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
        // Bytes per frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44100 Hz
        // the byte rate is then 176400.
        uint16_t block = static_cast<uint16_t>(channels * bits / 8);
        return Tag("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    }
    // WAVE_FORMAT_EXTENSIBLE, as OpenAL's wave writer writes it.
    WavBytes& ExtensibleFormat(uint16_t subTag, uint16_t channels, uint32_t rate, uint16_t bits) {
        uint16_t block = static_cast<uint16_t>(channels * bits / 8);
        // The chunk body is 40 bytes: the 16 of a plain format, a 2-byte extension size and the 22
        // bytes of the extension.
        Tag("fmt ").U32(40).U16(0xFFFE).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
        // The real sample format sits in `subTag`, since the main tag only says that the format is
        // extensible.
        U16(22).U16(bits).U32(3).U16(subTag);
        // Together with the two bytes of `subTag` this fills the 16-byte sub-format field.
        const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        return Raw(guidTail, sizeof guidTail);
    }
    // Writes only the chunk header. The size is whatever the caller claims and is not checked
    // against the samples that follow, which lets the cases describe files that lie about it.
    WavBytes& Data(uint32_t size) { return Tag("data").U32(size); }

private:
    std::vector<uint8_t> bytes_;
};

struct FormatCase {
    const char* name;
    std::vector<uint8_t> file;
    int rate;
    std::vector<float> expected;  // mono
};

TEST(WavFile, DecodesEveryPcmAndFloatLayoutToMono) {
    // Integers are scaled by half their range, so 16384 / 32768 = 0.5, and 8-bit samples are first
    // centred on 128: (192 - 128) / 128 = 0.5. Stereo frames are averaged: 16384 and 0 give 0.25.
    // In the oversized case 1000 bytes are claimed but 6 exist, giving three samples. In the
    // half-frame case 6 bytes hold one whole 4-byte frame, and the rest is dropped.
    const FormatCase cases[] = {
        {"pcm16 mono",
         WavBytes().Format(1, 1, 22050, 16).Data(6).Samples<int16_t>({16384, -32768, 0}).File(),
         22050,
         {0.5f, -1.0f, 0.0f}},
        {"pcm16 stereo averages",
         WavBytes().Format(1, 2, 44100, 16).Data(8).Samples<int16_t>({16384, 0, -8192, -8192}).File(),
         44100,
         {0.25f, -0.25f}},
        {"pcm8 is unsigned",
         WavBytes().Format(1, 1, 8000, 8).Data(3).Samples<uint8_t>({128, 192, 0}).File(),
         8000,
         {0.0f, 0.5f, -1.0f}},
        {"pcm24",
         WavBytes().Format(1, 1, 48000, 24).Data(6).Samples<uint8_t>({0, 0, 0x40, 0, 0, 0xC0}).File(),
         48000,
         {0.5f, -0.5f}},
        {"pcm32",
         WavBytes().Format(1, 1, 48000, 32).Data(4).Samples<int32_t>({-1073741824}).File(),
         48000,
         {-0.5f}},
        {"float32",
         WavBytes().Format(3, 1, 44100, 32).Data(8).Samples<float>({0.75f, -0.125f}).File(),
         44100,
         {0.75f, -0.125f}},
        {"float64", WavBytes().Format(3, 1, 44100, 64).Data(8).Samples<double>({0.3}).File(), 44100, {0.3f}},
        {"extensible float32 stereo",
         WavBytes()
             .ExtensibleFormat(3, 2, 44100, 32)
             .Data(16)
             .Samples<float>({0.5f, 0.3f, -0.2f, -0.4f})
             .File(),
         44100,
         {0.4f, -0.3f}},
        {"odd chunk before data is skipped with its pad byte",
         WavBytes()
             .Format(1, 1, 8000, 16)
             .Tag("LIST")
             .U32(3)
             .Samples<uint8_t>({1, 2, 3, 0})
             .Data(2)
             .Samples<int16_t>({8192})
             .File(),
         8000,
         {0.25f}},
        {"data size past the end reads what is there",
         WavBytes().Format(1, 1, 8000, 16).Data(1000).Samples<int16_t>({8192, 8192, 1}).File(),
         8000,
         {0.25f, 0.25f, 1.0f / 32768.0f}},
        {"half a frame at the end is dropped",
         WavBytes().Format(1, 2, 8000, 16).Data(6).Samples<int16_t>({8192, 8192, 5}).File(),
         8000,
         {0.25f}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<AudioClip> clip = ParseWav(c.file, &error);
        // Must hold before the clip is used, and it prints the parser's reason when it does not.
        ASSERT_TRUE(clip.has_value()) << error;
        EXPECT_EQ(clip->sampleRate, c.rate);
        // The loop below indexes both vectors by the expected length, so the lengths have to match
        // first.
        ASSERT_EQ(clip->samples.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(clip->samples[i], c.expected[i], 1e-6) << i;
    }
}

// `error` is compared with the whole message, so rewording a message in the parser means changing
// it here too.
struct DamageCase {
    const char* name;
    std::vector<uint8_t> file;
    const char* error;
};

TEST(WavFile, RefusesDamagedFilesWithAReason) {
    // Each file is damaged in one respect, to reach one particular check. The bad formats carry an
    // empty data chunk so that a missing one is not to blame. A fmt chunk that claims more bytes
    // than exist counts as absent, whereas an oversized data chunk is read as far as it goes.
    const DamageCase cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"cut inside the header", {'R', 'I', 'F', 'F', 0, 0}, "not a RIFF/WAVE file"},
        {"other RIFF kind",
         [] {
             // A file without chunks is just the 12-byte header, whose last four bytes, from
             // offset 8, hold the kind that is overwritten next.
             auto f = WavBytes().File();
             std::memcpy(f.data() + 8, "AVI ", 4);
             return f;
         }(),
         "not a RIFF/WAVE file"},
        {"no chunks", WavBytes().File(), "no fmt chunk"},
        {"no data", WavBytes().Format(1, 1, 8000, 16).File(), "no data chunk"},
        {"data first", WavBytes().Data(2).Samples<int16_t>({1}).Format(1, 1, 8000, 16).File(),
         "data chunk before fmt chunk"},
        {"short fmt", WavBytes().Tag("fmt ").U32(8).U32(0).U32(0).File(), "fmt chunk too short"},
        {"short extensible fmt",
         WavBytes().Tag("fmt ").U32(16).U16(0xFFFE).U16(1).U32(8000).U32(16000).U16(2).U16(16).File(),
         "extensible fmt chunk too short"},
        {"compressed", WavBytes().Format(2, 1, 8000, 4).Data(0).File(), "unsupported sample format"},
        {"12-bit", WavBytes().Format(1, 1, 8000, 12).Data(0).File(), "unsupported sample format"},
        {"no channels", WavBytes().Format(1, 0, 8000, 16).Data(0).File(), "no channels"},
        {"zero rate", WavBytes().Format(1, 1, 0, 16).Data(0).File(), "bad sample rate"},
        {"fmt size past the end", WavBytes().Tag("fmt ").U32(4000).U16(1).File(), "no fmt chunk"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ParseWav(c.file, &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(WavFile, WhatIsWrittenReadsBackWithinSixteenBitPrecision) {
    AudioClip clip;
    clip.name = "ignored";
    clip.sampleRate = 32000;
    // A ramp from -1.0 to 0.998 in steps of 0.002, so negative full scale, zero and both signs are
    // covered.
    for (int i = 0; i < 1000; ++i) clip.samples.push_back(static_cast<float>(i - 500) / 500.0f);
    clip.samples.push_back(1.7f);  // out of range: written clamped to full scale

    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("ringfall-wav-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "ramp.wav";
    ASSERT_TRUE(WriteWav(file, clip));
    // A 44-byte header and two bytes per sample: 1001 samples make 2046 bytes.
    EXPECT_EQ(fs::file_size(file), 44 + 2 * clip.samples.size()) << "odd size: a pad byte or header is off";
    std::optional<AudioClip> back = ReadWav(file);
    // Cleans up before the assertions below, which would leave the test early on failure.
    fs::remove_all(dir);

    ASSERT_TRUE(back.has_value());
    // The name comes from the file name without its extension; the clip's own name is not kept.
    EXPECT_EQ(back->name, "ramp");
    EXPECT_EQ(back->sampleRate, 32000);
    ASSERT_EQ(back->samples.size(), clip.samples.size());
    // Stops before the last sample, which was clamped and is checked on its own. Rounding to 16
    // bits may be off by half a step, 0.5 / 32768.
    for (size_t i = 0; i + 1 < clip.samples.size(); ++i)
        EXPECT_NEAR(back->samples[i], clip.samples[i], 0.5 / 32768 + 1e-7);
    // Allows a whole step, because the largest 16-bit value, 32767, reads back as just under 1.0.
    EXPECT_NEAR(back->samples.back(), 1.0f, 1.0 / 32768 + 1e-7);
}

TEST(WavFile, ReadingAMissingOrDamagedFileLogsItsName) {
    fs::path dir = fs::temp_directory_path() / ("ringfall-wav-bad-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path broken = dir / "broken.wav";
    // A proper header with nothing after it, so the reader gets past the RIFF check and fails for
    // want of a fmt chunk.
    std::vector<uint8_t> noChunks = WavBytes().File();
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before it is read.
    std::ofstream(broken, std::ios::binary)
        .write(reinterpret_cast<const char*>(noChunks.data()), noChunks.size());
    LogCapture log;
    EXPECT_FALSE(ReadWav(dir / "missing.wav").has_value());
    EXPECT_FALSE(ReadWav(broken).has_value());
    fs::remove_all(dir);
    // One line for each failed read, in call order. The count must hold before the lines are
    // indexed.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("missing.wav"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("broken.wav"), std::string::npos);
    // The parser's reason has to reach the log along with the file name.
    EXPECT_NE(log.Lines()[1].text.find("no fmt chunk"), std::string::npos);
}

}  // namespace
