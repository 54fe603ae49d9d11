#pragma once
// Where the runtime's time comes from. A clock reads a monotonic real time; at the start of each
// frame the runtime calls BeginFrame, which turns the real time elapsed since the previous frame
// into the frame's unscaled delta and, multiplied by the time scale, its scaled delta.
//
//   ManualClock: real time moves only when a test says so (Advance / SetNow); SleepUntil moves
//                it forward at once, so a frame loop on it runs at full speed and stays exact.
//                Its Now() may be read from any thread (a local server that follows the game's
//                clock reads it from its own).
//   SystemClock: std::chrono::steady_clock; SleepUntil really sleeps.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Real seconds since the clock was made (monotonic).
    virtual double Now() const = 0;
    // Blocks (or, for a manual clock, jumps) until Now() >= realSeconds.
    virtual void SleepUntil(double realSeconds) = 0;

    void BeginFrame();

    double time() const { return time_; }                        // scaled, at frame start
    float deltaTime() const { return deltaTime_; }                 // scaled
    double unscaledTime() const { return unscaledTime_; }          // real, at frame start
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const { return Now(); }          // real, now
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused (the scale stays as it was).
    void SetTimeScale(float scale);

private:
    double lastReal_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_.load(std::memory_order_relaxed); }
    void SleepUntil(double realSeconds) override { SetNow(realSeconds); }
    void Advance(double seconds) {
        if (seconds > 0) now_.store(Now() + seconds, std::memory_order_relaxed);
    }
    // Moves the real time to an absolute value; never backwards.
    void SetNow(double seconds) {
        if (seconds > Now()) now_.store(seconds, std::memory_order_relaxed);
    }

private:
    // Written by the thread that runs the frames only.
    std::atomic<double> now_{0};
};

// Paces a manual clock for a client whose peers (a game server, an HTTP service) answer from
// threads of the same process: game time goes as fast as the machine can, except while `busy`
// says the client waits for a peer. Then game time stands still: a frame still runs (the client
// takes in what has arrived) but moves the clock not at all, and the peers get real time (a short
// sleep), so how fast the machine answers never shows in the game's time. After kMaxPeerWait
// real seconds of one wait the clock runs on as usual (a lost reply still times out).
class PeerPacing {
public:
    static constexpr double kMaxPeerWait = 5.0;

    void SetBusy(std::function<bool()> busy) { busy_ = std::move(busy); }
    bool hasBusy() const { return static_cast<bool>(busy_); }
    // Sets the clock for the next frame towards t: all the way, or not at all while a peer is
    // busy. Returns the time set.
    double PaceTo(ManualClock& clock, double t);

private:
    std::function<bool()> busy_;
    double waitStarted_ = -1;  // real time the current wait began, -1: none
};

class SystemClock final : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override;
    void SleepUntil(double realSeconds) override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine
