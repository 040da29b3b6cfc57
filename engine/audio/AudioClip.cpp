#include "engine/audio/AudioClip.h"

#include <algorithm>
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
        // Full scale is 32768, as readers divide by it; +1.0 lands on the largest code, 32767.
        long code = std::lround(static_cast<double>(s) * 32768.0);
        pcm[i] = static_cast<int16_t>(std::clamp(code, -32768L, 32767L));
    }
    return pcm;
}

}  // namespace engine
