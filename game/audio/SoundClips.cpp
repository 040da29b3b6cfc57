#include "game/audio/SoundClips.h"

#include "game/audio/ClipSynth.h"
#include "game/audio/SoundsType.h"

SoundClips UploadSoundClips(engine::AudioDevice& device) {
    namespace synth = ClipSynth;
    SoundClips clips;
    clips.effects.resize(8);
    auto set = [&](SoundsType type, const engine::AudioClip& clip) {
        clips.effects[static_cast<size_t>(type)] = device.Upload(clip);
    };
    set(SoundsType::Drop_Leaf, synth::Bounce());
    set(SoundsType::Dead, synth::Death());
    set(SoundsType::Break_Crush, synth::Crush());
    set(SoundsType::Win, synth::Win());
    set(SoundsType::Button, synth::ButtonClick());
    set(SoundsType::Break_Break, synth::Pass());
    for (int note = 1; note <= synth::kPianoNoteCount; ++note)
        clips.piano.push_back(device.Upload(synth::PianoNote(note)));
    return clips;
}
