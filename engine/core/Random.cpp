/*
 * Turns one seed into a repeatable stream of numbers. Seed fills the two state words through
 * SplitMix, NextU64 advances them, and the Range overloads map a draw into their interval. Split
 * hashes that state without advancing it.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the two words differ and cannot both be zero, a
    // state xorshift would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
    splits_ = 0;
}

// xorshift128+: small, fast and good enough for a game.
uint64_t Random::NextU64() {
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

Random Random::Split(uint64_t salt) {
    uint64_t count = ++splits_ ^ (salt << 32);
    uint64_t mix = state_[0] ^ (state_[1] * 0x9E3779B97F4A7C15ull) ^ SplitMix(count);
    return Random(SplitMix(mix));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracted in 64 bits because the span can exceed int. Range(-3, 4) has span 7, giving -3 to
    // 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    // 24 random bits over [0, 2^24], so both ends can come out.
    double unit = static_cast<double>(NextU64() % ((1u << 24) + 1)) / static_cast<double>(1u << 24);
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
