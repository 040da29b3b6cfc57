// Start-up cost of synthesising every game sound, and the per-sound cost of the silent device's voices.
#include "engine/audio/NullAudioDevice.h"
#include "game/audio/ClipSynth.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SynthAllClips(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    double seconds = 0.0;
    for (auto _ : state) {
        std::vector<engine::AudioClip> clips = ClipSynth::AllClips(rate);
        benchmark::DoNotOptimize(clips.data());
        // Starts again each round, so the counter reports the length of one full set of clips
        // rather than a sum over all rounds.
        seconds = 0.0;
        for (const auto& clip : clips) seconds += clip.DurationSeconds();
    }
    state.counters["audio_seconds"] = seconds;
}
// The argument is the sample rate; half the rate means half the samples for each second of sound.
BENCHMARK(BM_SynthAllClips)->Arg(44100)->Arg(22050)->Unit(benchmark::kMillisecond);

void BM_SynthPianoNote(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ClipSynth::PianoNote(5).samples.data());
}
BENCHMARK(BM_SynthPianoNote)->Unit(benchmark::kMillisecond);

void BM_NullDevicePlayAndReclaim(benchmark::State& state) {
    engine::NullAudioDevice device;
    // Synthesised and uploaded once before the loop, so neither cost is in the timed figure.
    engine::ClipHandle clip = device.Upload(ClipSynth::ButtonClick());
    for (auto _ : state) {
        benchmark::DoNotOptimize(device.Play(clip, 0.8f, 1.06f));
        // Device time moves 0.02 s per Play, so each round times both starting a voice and
        // advancing the device.
        device.Update(0.02f);
    }
}
BENCHMARK(BM_NullDevicePlayAndReclaim);

}  // namespace
