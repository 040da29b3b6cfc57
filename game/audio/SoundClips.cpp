#include "game/audio/SoundClips.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>

#include "game/audio/ClipSynth.h"
#include "game/audio/SoundsType.h"

namespace {

// The effects first, in the order of kEffectTypes, then the piano notes 1 to 7.
constexpr SoundsType kEffectTypes[] = {SoundsType::Drop_Leaf, SoundsType::Dead,   SoundsType::Break_Crush,
                                       SoundsType::Win,       SoundsType::Button, SoundsType::Break_Break};

constexpr size_t kClipCount = std::size(kEffectTypes) + ClipSynth::kPianoNoteCount;

// Clip k of the upload order: the effects in the order of kEffectTypes, then the piano notes 1 to 7.
engine::AudioClip MakeClip(size_t k) {
    namespace synth = ClipSynth;
    switch (k) {
        case 0:
            return synth::Bounce();
        case 1:
            return synth::Death();
        case 2:
            return synth::Crush();
        case 3:
            return synth::Win();
        case 4:
            return synth::ButtonClick();
        case 5:
            return synth::Pass();
        default:
            return synth::PianoNote(static_cast<int>(k - std::size(kEffectTypes)) + 1);
    }
}

// Clip k as silence of its name and length (the piano notes' names as PianoNote gives them).
engine::AudioClip MakeSilentClip(size_t k) {
    namespace synth = ClipSynth;
    switch (k) {
        case 0:
            return synth::Silence("bounce", synth::kBounceSeconds);
        case 1:
            return synth::Silence("death", synth::kDeathSeconds);
        case 2:
            return synth::Silence("crush", synth::kCrushSeconds);
        case 3:
            return synth::Silence("win", synth::kWinSeconds);
        case 4:
            return synth::Silence("button", synth::kButtonSeconds);
        case 5:
            return synth::Silence("pass", synth::kPassSeconds);
        default: {
            char name[24];  // room for any int, so the compiler sees no cut
            std::snprintf(name, sizeof name, "piano_%02d", static_cast<int>(k - std::size(kEffectTypes)) + 1);
            return synth::Silence(name, synth::kPianoNoteSeconds);
        }
    }
}

std::vector<engine::AudioClip> SilentClips() {
    std::vector<engine::AudioClip> clips;
    clips.reserve(kClipCount);
    for (size_t k = 0; k < kClipCount; ++k) clips.push_back(MakeSilentClip(k));
    return clips;
}

// The clips in three shares of about the same work, each made on a thread of its own where there are
// threads: the win jingle is about a third of it all, each note a twelfth.
constexpr int kShares = 3;
constexpr int kShareOf[kClipCount] = {0, 1, 1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};

void MakeShare(int share, std::vector<engine::AudioClip>& clips) {
    for (size_t k = 0; k < kClipCount; ++k) {
        if (kShareOf[k] == share) clips[k] = MakeClip(k);
    }
}

std::vector<engine::AudioClip> Synthesise() {
    std::vector<engine::AudioClip> clips(kClipCount);
#ifdef __EMSCRIPTEN__
    for (int share = 0; share < kShares; ++share) MakeShare(share, clips);  // no threads here
#else
    // Each share writes only its own clips.
    std::future<void> others[kShares - 1];
    for (int share = 1; share < kShares; ++share)
        others[share - 1] = std::async(std::launch::async, MakeShare, share, std::ref(clips));
    MakeShare(0, clips);
    for (auto& other : others) other.get();
#endif
    return clips;
}

}  // namespace

SoundSynthesis StartSoundSynthesis(bool silent) {
    SoundSynthesis synthesis;
    if (silent) {
        synthesis.samples_ = std::async(std::launch::deferred, SilentClips).share();
        return synthesis;
    }
#ifdef __EMSCRIPTEN__
    synthesis.samples_ = std::async(std::launch::deferred, Synthesise).share();
#else
    synthesis.samples_ = std::async(std::launch::async, Synthesise).share();
#endif
    return synthesis;
}

bool SoundSynthesis::Ready() const {
    return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SoundClips SoundSynthesis::Upload(engine::AudioDevice& device) {
    SoundClips out;
    if (!samples_.valid()) return out;
    const std::vector<engine::AudioClip>& clips = samples_.get();
    out.effects.resize(8);
    for (size_t k = 0; k < std::size(kEffectTypes); ++k)
        out.effects[static_cast<size_t>(kEffectTypes[k])] = device.Upload(clips[k]);
    for (size_t k = std::size(kEffectTypes); k < clips.size(); ++k)
        out.piano.push_back(device.Upload(clips[k]));
    samples_ = {};
    return out;
}
