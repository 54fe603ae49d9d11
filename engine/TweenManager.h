#pragma once
// The runtime's tween storage and stepping (see Tween.h for the behaviour). Tweens live in
// reusable slots; a TweenRef is a slot and a process-wide serial, so a handle never reaches a
// later tween in the same slot.
#include "engine/Tween.h"

#include <cstdint>
#include <memory>

namespace Engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Moves every playing tween to where the clock (the frame's scaled and real time) has come
    // since the tween was made; called once per frame by the runtime.
    void Update(double time, double unscaledTime, std::int64_t frame);
    // Drops every tween without calling anything.
    void Clear();
    int ActiveCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
