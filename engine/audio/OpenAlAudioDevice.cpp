/*
 * Plays clips through OpenAL with a fixed set of sources, each paired with the pool slot of the
 * same index. Open builds the device, the context and the sources in that order and undoes them in
 * reverse when a step fails. Upload turns a clip into a buffer, Play attaches that buffer to a
 * source, and Update returns stopped sources to the pool. Check reads OpenAL's error state after a
 * group of calls; the first error it sees sets failed_, after which the playback methods make no
 * more OpenAL calls.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

std::string ErrorText(const char* what, int code) {
    char text[96];
    std::snprintf(text, sizeof text, "OpenAL %s failed (error 0x%04X)", what, static_cast<unsigned>(code));
    return text;
}

// Up to `count` sources, one at a time, so a device with a smaller limit still gives what it has.
std::vector<ALuint> CreateSources(int count) {
    std::vector<ALuint> sources;
    sources.reserve(static_cast<size_t>(count));
    // Clears any earlier error, which would otherwise look like a failure of the first
    // alGenSources.
    alGetError();
    for (int i = 0; i < count; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        // Flat playback: the source stays on the listener and never fades with distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        sources.push_back(source);
    }
    return sources;
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const AudioDeviceOptions& options,
                                                           std::string* failure) {
    const char* name = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
    ALCdevice* device = alcOpenDevice(name);
    if (!device) {
        *failure = name ? "no OpenAL device named '" + options.deviceName + "'" : "no OpenAL device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        *failure = ErrorText("context creation", alcGetError(device));
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    int voiceCount = ClampVoiceCount(options.voiceCount);
    std::vector<ALuint> sources = CreateSources(voiceCount);
    // An error from setting up the last source may still be pending here, since the loop reads
    // errors only right after alGenSources.
    if (sources.empty() || alGetError() != AL_NO_ERROR) {
        *failure = "OpenAL gave no sources";
        // The sources go while their context is still current; the context is then detached before
        // it is destroyed, and destroyed before the device closes.
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    if (static_cast<int>(sources.size()) < voiceCount) {
        Log::Info("audio: OpenAL gave " + std::to_string(sources.size()) + " of " +
                  std::to_string(voiceCount) + " voices");
    }
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context, std::move(sources)));
}

// pool_ is sized from the member, as the parameter has been moved from, so sources_ must be
// declared before pool_.
OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources)
    : device_(device),
      context_(context),
      sources_(std::move(sources)),
      pool_(static_cast<int>(sources_.size())) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // The al calls act on the current context. Sources let go of their buffers and are deleted
    // first, because OpenAL refuses to delete a buffer still attached to a source.
    alcMakeContextCurrent(context_);
    for (ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// OpenAL holds an error until it is read, so one call here covers the al calls since the last
// read, and `what` names the group rather than the exact call. Only the first failure is logged.
bool OpenAlAudioDevice::Check(const char* what) {
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    if (!failed_) Log::Warning("audio: " + ErrorText(what, error) + "; sound is off from now on");
    failed_ = true;
    return false;
}

ClipHandle OpenAlAudioDevice::Upload(const AudioClip& clip) {
    if (const char* problem = ClipUploadProblem(clip)) {
        Log::Warning("audio: clip '" + clip.name + "' not uploaded: " + problem);
        return {};
    }
    if (failed_) return {};
    std::vector<int16_t> pcm = ToPcm16(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!Check("buffer creation")) return {};
    // The size is in bytes: 1000 samples make 2000. OpenAL copies the data, so pcm may be freed on
    // return.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip.sampleRate);
    if (!Check("buffer upload")) {
        alDeleteBuffers(1, &buffer);
        return {};
    }
    buffers_.push_back(buffer);
    // The methods here append buffers and remove none before the destructor, so an index handed
    // out stays valid.
    return {static_cast<int>(buffers_.size()) - 1};
}

VoiceHandle OpenAlAudioDevice::Play(ClipHandle clip, float volume, float pitch, bool loop) {
    if (failed_ || !clip.Valid() || clip.index >= static_cast<int>(buffers_.size())) return {};
    VoicePool::Claim claim = pool_.Acquire();
    if (claim.slot < 0) return {};
    ALuint source = sources_[claim.slot];
    // A free slot's source may still read "playing" for a moment after its sound ended; stop it either way.
    alSourceStop(source);
    // OpenAL rejects a buffer change on a playing source, so the stop must come first.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[clip.index]));
    alSourcef(source, AL_GAIN, ClampVolume(volume));
    alSourcef(source, AL_PITCH, ClampPitch(pitch));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    if (!Check("play")) return {};
    return pool_.Start(claim.slot, loop);
}

void OpenAlAudioDevice::Stop(VoiceHandle voice) {
    int slot = pool_.Find(voice);
    if (slot < 0) return;
    // After a failure the slot is still released, so the handle goes stale as usual.
    if (!failed_) alSourceStop(sources_[slot]);
    pool_.Release(slot);
}

void OpenAlAudioDevice::StopAll() {
    for (int slot = 0; slot < pool_.Size(); ++slot) {
        if (!pool_.IsBusy(slot)) continue;
        if (!failed_) alSourceStop(sources_[slot]);
        pool_.Release(slot);
    }
}

void OpenAlAudioDevice::SetVolume(VoiceHandle voice, float volume) {
    int slot = pool_.Find(voice);
    if (slot < 0 || failed_) return;
    alSourcef(sources_[slot], AL_GAIN, ClampVolume(volume));
    Check("volume change");
}

void OpenAlAudioDevice::SetPitch(VoiceHandle voice, float pitch) {
    int slot = pool_.Find(voice);
    if (slot < 0 || failed_) return;
    alSourcef(sources_[slot], AL_PITCH, ClampPitch(pitch));
    Check("pitch change");
}

bool OpenAlAudioDevice::IsPlaying(VoiceHandle voice) const {
    int slot = pool_.Find(voice);
    if (slot < 0 || failed_) return false;
    ALint state = AL_STOPPED;
    // Asks the source itself, so a voice that has just ended reads false even before Update
    // reclaims it.
    alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlAudioDevice::Update(float) {
    if (failed_) return;
    for (int slot = 0; slot < pool_.Size(); ++slot) {
        if (!pool_.IsBusy(slot)) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED || state == AL_INITIAL) pool_.Release(slot);
    }
    Check("state query");
}

void OpenAlAudioDevice::ApplyMasterGain(float gain) {
    if (failed_) return;
    // The listener's gain scales the whole mix, so each source keeps its own AL_GAIN untouched.
    alListenerf(AL_GAIN, gain);
    Check("master volume change");
}

std::string OpenAlAudioDevice::DeviceName() const {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

}  // namespace engine
