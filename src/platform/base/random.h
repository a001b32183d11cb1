#pragma once

#include <cstdint>

#include "platform/base/singleton.h"

/// The one generator that every draw comes from. Its sequence is the same on every machine.
class Random : public Singleton<Random> {
public:
    /// The salt is mixed into every later seed, so two runs that re-seed from the same clock still differ.
    explicit Random(uint32_t salt) : salt(salt), state(salt) {}

    static void Seed(uint32_t seed);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);

private:
    uint32_t Next();

    uint32_t salt;
    uint64_t state;
};
