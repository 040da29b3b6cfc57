#pragma once
// WavFile: reads and writes RIFF/WAVE files. The game writes its synthesised clips out for listening
// checks, and tests read what OpenAL's wave-file backend captured of the real mix.
//
// Reading takes 8/16/24/32-bit integer PCM and 32/64-bit float, plain or WAVE_FORMAT_EXTENSIBLE, any
// channel count; channels are averaged into one mono clip. A damaged or unsupported file gives no clip and
// an error that names the file and what is wrong. Writing gives 16-bit mono PCM.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Parses a whole WAV file held in memory. On failure returns none and, when `error` is given, sets it.
std::optional<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Reads a WAV file; the clip is named after the file's stem. Failures are logged as warnings naming the file.
std::optional<AudioClip> ReadWav(const std::filesystem::path& path);

// The clip as the bytes of a 16-bit mono PCM WAV file.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

// Writes the clip as a 16-bit mono PCM WAV file. Returns false (and logs) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine
