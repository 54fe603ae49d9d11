#pragma once
// Delayed calls: run a function once after some seconds, in the delayed-call phase of the first
// frame at or after that time.
//
//   Engine::Delay(30, [] { Heartbeat(); }, DelayOptions().Unscaled().Tag("PingServerHeartBeat"));
//   Engine::KillDelayed("PingServerHeartBeat");
//   Engine::Delay(0.5, fn, DelayOptions().Target(this));  // never runs once this is destroyed
//   Engine::KillDelayedTarget(this);
//
// Timed work is tied to the engine object it serves and ends with it: a delayed call names it
// with Target, a tween with SetTarget (Tween.h), and a destroyed target's calls never run (its
// tweens stop silently). A plain C++ owner (a service) is no engine object: it wraps the call
// in its Liveness instead (engine/Liveness.h).
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct DelayOptions {
    bool unscaled = false;  // real time, unaffected by the time scale
    std::string tag;
    ObjectRef target;

    DelayOptions& Unscaled(bool on = true) {
        unscaled = on;
        return *this;
    }
    DelayOptions& Tag(std::string t) {
        tag = std::move(t);
        return *this;
    }
    DelayOptions& Target(const Object* t) {
        target = const_cast<Object*>(t);
        return *this;
    }
};

struct DelayHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class DelayedCalls {
public:
    DelayHandle Add(double seconds, std::function<void()> fn, DelayOptions options);
    bool Kill(DelayHandle handle);
    int Kill(std::string_view tag);
    int KillTarget(const Object* target);
    void KillAll();
    bool IsPending(DelayHandle handle) const;
    std::size_t PendingCount() const;

    // Runs the calls that are due; called once per frame by the runtime.
    void Run(double time, double unscaledTime);

private:
    struct Call {
        std::uint64_t id;
        double due;
        bool unscaled;
        bool dead;
        std::string tag;
        ObjectHandle target;
        std::function<void()> fn;
    };
    void Compact();
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
    std::size_t dead_ = 0;
    bool running_ = false;
};

// Facade over the running runtime's delayed calls.
DelayHandle Delay(double seconds, std::function<void()> fn, DelayOptions options = {});
bool KillDelayed(DelayHandle handle);
int KillDelayed(std::string_view tag);
int KillDelayedTarget(const Object* target);
void KillAllDelayed();

}  // namespace Engine
