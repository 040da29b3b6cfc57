#pragma once
// Random: the one seeded source of randomness of a scene, so a run is reproducible from its seed.
// Range(int min, int max) excludes max; Range(float min, float max) includes both ends.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    int Range(int min, int maxExclusive);  // min when the range is empty
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }  // 0..1 inclusive
    uint64_t NextU64();
    // A generator of its own, seeded from this one's state, the count of splits made so far and `salt`,
    // leaving this one's sequence as it was: an effect that draws many numbers (a particle system) stays
    // reproducible with the run's seed without changing what the game draws after it.
    Random Split(uint64_t salt = 0);

private:
    uint64_t state_[2];
    uint64_t splits_ = 0;
};

}  // namespace engine
