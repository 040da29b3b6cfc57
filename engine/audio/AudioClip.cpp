#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

double AudioClip::DurationSeconds() const {
    if (sampleRate <= 0) return 0.0;
    return static_cast<double>(samples.size()) / sampleRate;
}

std::vector<int16_t> ToPcm16(const AudioClip& clip) {
    std::vector<int16_t> pcm(clip.samples.size());
    for (size_t i = 0; i < pcm.size(); ++i) {
        float s = clip.samples[i];
        if (std::isnan(s)) s = 0.0f;
        if (s > 1.0f) s = 1.0f;
        if (s < -1.0f) s = -1.0f;
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

}  // namespace engine
