#include "platform/base/random.h"

void Random::Seed(uint32_t seed) {
    Instance().state = uint64_t{seed} << 32 | Instance().salt;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Instance().Next() * span >> 32));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Instance().Next() / UINT32_MAX);
}

// SplitMix64: neighbouring seeds give unrelated sequences, which matters because the game re-seeds from the clock.
uint32_t Random::Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}
