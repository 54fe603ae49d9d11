#pragma once
// The process-wide random source: a seedable Mersenne Twister behind a static facade.
//
//   Engine::Random::Seed(42);
//   int slot = Engine::Random::Range(0, 5);          // 0..4, uniform
//   float f  = Engine::Random::Range(0.5f, 2.0f);    // 0.5..2.0 inclusive
//   float v  = Engine::Random::Value();              // 0..1 inclusive
//
// Tests make draws repeatable with Seed/SetSeed, or replace the source with one of their own
// (SetSource) and restore the default with ResetSource.
#include <cstdint>
#include <memory>

namespace Engine {

// A source of 32-bit words; everything else is derived from it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(uint32_t seed) = 0;
    // A uniform word over the whole 32-bit range.
    virtual uint32_t Next() = 0;
};

class Random {
public:
    // Restarts the process-wide sequence from the seed.
    static void Seed(uint32_t seed);
    static void SetSeed(uint32_t seed) { Seed(seed); }

    // A uniform int in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A uniform float in [min, maxInclusive]; the bounds may come in either order.
    static float Range(float min, float maxInclusive);
    // A uniform float in [0, 1].
    static float Value();

    // Replaces the source; nullptr, like ResetSource, puts back a default source seeded from
    // the device's entropy.
    static void SetSource(std::unique_ptr<RandomSource> source);
    static void ResetSource();
};

// The default source: a 32-bit Mersenne Twister (std::mt19937).
std::unique_ptr<RandomSource> MakeDefaultRandomSource(uint32_t seed);

}  // namespace Engine
