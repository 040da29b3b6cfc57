#include "game/audio/SoundClips.h"

#include "game/audio/ClipSynth.h"
#include "game/audio/SoundsType.h"

namespace {

// The effects first, in the order of kEffectTypes, then the piano notes 1 to 7.
constexpr SoundsType kEffectTypes[] = {SoundsType::Drop_Leaf, SoundsType::Dead,   SoundsType::Break_Crush,
                                       SoundsType::Win,       SoundsType::Button, SoundsType::Break_Break};

std::vector<engine::AudioClip> SynthesiseAll() {
    namespace synth = ClipSynth;
    std::vector<engine::AudioClip> clips;
    clips.reserve(std::size(kEffectTypes) + synth::kPianoNoteCount);
    clips.push_back(synth::Bounce());
    clips.push_back(synth::Death());
    clips.push_back(synth::Crush());
    clips.push_back(synth::Win());
    clips.push_back(synth::ButtonClick());
    clips.push_back(synth::Pass());
    for (int note = 1; note <= synth::kPianoNoteCount; ++note) clips.push_back(synth::PianoNote(note));
    return clips;
}

}  // namespace

SoundSynthesis StartSoundSynthesis() {
    SoundSynthesis synthesis;
#ifdef __EMSCRIPTEN__
    synthesis.samples_ = std::async(std::launch::deferred, SynthesiseAll).share();
#else
    synthesis.samples_ = std::async(std::launch::async, SynthesiseAll).share();
#endif
    return synthesis;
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
