#include "engine/Random.h"

#include "engine/Singleton.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

namespace Engine {
namespace {

class MersenneTwisterSource final : public RandomSource {
public:
    explicit MersenneTwisterSource(uint32_t seed) : engine_(seed) {}
    void Seed(uint32_t seed) override { engine_.seed(seed); }
    uint32_t Next() override { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

uint32_t DeviceSeed() {
    try {
        std::random_device device;
        return device();
    } catch (...) {
        // No entropy device: fall back to the clock, which is enough for gameplay draws.
        return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

// The process-wide source; a restart (or a test world) disposes it and the next draw starts a
// fresh default one.
class RandomService : public Singleton<RandomService> {
public:
    std::mutex mutex;
    std::unique_ptr<RandomSource> source = MakeDefaultRandomSource(DeviceSeed());
};

// A uniform value in [0, span) for 1 <= span <= 2^32, by rejection: words at or above the
// largest multiple of span are drawn again, so no value is favoured.
uint64_t Below(RandomSource& source, uint64_t span) {
    constexpr uint64_t kWords = uint64_t{1} << 32;
    const uint64_t limit = kWords - (kWords % span);
    for (;;) {
        const uint64_t word = source.Next();
        if (word < limit) return word % span;
    }
}

// A uniform float in [0, 1], both ends reachable.
float Unit(RandomSource& source) {
    return static_cast<float>(static_cast<double>(source.Next()) / 4294967295.0);
}

}  // namespace

std::unique_ptr<RandomSource> MakeDefaultRandomSource(uint32_t seed) {
    return std::make_unique<MersenneTwisterSource>(seed);
}

void Random::Seed(uint32_t seed) {
    RandomService& s = RandomService::Instance();
    std::lock_guard lock(s.mutex);
    s.source->Seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    RandomService& s = RandomService::Instance();
    std::lock_guard lock(s.mutex);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(*s.source, span)));
}

float Random::Range(float min, float maxInclusive) {
    RandomService& s = RandomService::Instance();
    float unit;
    {
        std::lock_guard lock(s.mutex);
        unit = Unit(*s.source);
    }
    // Worked in double so that the distance between two large floats cannot overflow; the
    // result is kept inside the bounds against rounding.
    const double lo = min, hi = maxInclusive;
    const float value = static_cast<float>(lo + (hi - lo) * unit);
    if (std::isnan(value)) return value;
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() {
    RandomService& s = RandomService::Instance();
    std::lock_guard lock(s.mutex);
    return Unit(*s.source);
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    RandomService& s = RandomService::Instance();
    std::lock_guard lock(s.mutex);
    s.source = source ? std::move(source) : MakeDefaultRandomSource(DeviceSeed());
}

void Random::ResetSource() { SetSource(nullptr); }

}  // namespace Engine
