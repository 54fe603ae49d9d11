/*
 * Keeps a list of functions to run once after a delay and runs those that are due when the runtime
 * calls Run each frame. Add appends an entry with an absolute due time, and the Kill family only
 * marks entries dead and drops their functions. Compact takes dead entries out later, and never
 * while Run is walking the list. The free functions at the end forward to the current runtime's
 * instance; without a runtime they schedule and kill nothing.
 */
#include "engine/DelayedCalls.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// An empty handle means the call was given no target, so it is never gone. A handle that no longer
// resolves, or whose object is on its way out, counts as gone.
bool TargetGone(ObjectHandle h) {
    if (h.empty()) return false;
    Object* o = Object::Resolve(h);
    return !o || o->IsDestroying();
}
}  // namespace

DelayHandle DelayedCalls::Add(double seconds, std::function<void()> fn, DelayOptions options) {
    if (!fn) return {};
    // NaN, infinite and negative delays all become 0, which makes the call due at once instead of
    // upsetting the comparison in Run.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // The due time is fixed on the chosen clock: a delay of 0.5 added at time 10 is due at 10.5 on
    // that clock, and Run must compare it with the same one.
    double now = options.unscaled ? Time::unscaledTime() : Time::time();
    Call c{nextId_++, now + seconds, options.unscaled, false, std::move(options.tag), options.target.handle(), std::move(fn)};
    calls_.push_back(std::move(c));
    return DelayHandle{calls_.back().id};
}

bool DelayedCalls::Kill(DelayHandle handle) {
    for (auto& c : calls_) {
        // Ids start at 1, so a default handle with id 0 matches nothing. A call that has started
        // running is already dead, so killing it returns false.
        if (c.id == handle.id && !c.dead) {
            c.dead = true;
            c.fn = nullptr;
            ++dead_;
            return true;
        }
    }
    return false;
}

int DelayedCalls::Kill(std::string_view tag) {
    int n = 0;
    for (auto& c : calls_) {
        if (!c.dead && c.tag == tag) {
            c.dead = true;
            c.fn = nullptr;
            ++dead_;
            ++n;
        }
    }
    return n;
}

int DelayedCalls::KillTarget(const Object* target) {
    if (!target) return 0;
    int n = 0;
    for (auto& c : calls_) {
        // Only the exact target matches: calls tied to a component are not killed by passing its
        // GameObject.
        if (!c.dead && c.target == target->handle()) {
            c.dead = true;
            c.fn = nullptr;
            ++dead_;
            ++n;
        }
    }
    return n;
}

void DelayedCalls::KillAll() {
    for (auto& c : calls_) {
        if (c.dead) continue;
        c.dead = true;
        c.fn = nullptr;
        ++dead_;
    }
    Compact();
}

bool DelayedCalls::IsPending(DelayHandle handle) const {
    for (const auto& c : calls_)
        if (c.id == handle.id) return !c.dead;
    return false;
}

std::size_t DelayedCalls::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.dead; }));
}

void DelayedCalls::Run(double time, double unscaledTime) {
    running_ = true;
    std::size_t n = calls_.size();  // calls added by a call run next frame at the earliest
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].dead) continue;
        if (TargetGone(calls_[i].target)) {
            calls_[i].dead = true;
            calls_[i].fn = nullptr;
            ++dead_;
            continue;
        }
        double now = calls_[i].unscaled ? unscaledTime : time;
        if (!Time::Reached(now, calls_[i].due)) continue;
        // The function is moved out and the entry marked dead before the call, because the call
        // may grow calls_ and move the entry, and must find itself no longer pending.
        std::function<void()> fn = std::move(calls_[i].fn);
        calls_[i].fn = nullptr;
        calls_[i].dead = true;
        ++dead_;
        fn();  // may add or kill calls (calls_ may move)
    }
    running_ = false;
    Compact();
}

void DelayedCalls::Compact() {
    // Erasing during Run would shift the indices it walks by, so a KillAll made inside a call
    // leaves the erasing to the end of Run.
    if (running_ || dead_ == 0) return;
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
    dead_ = 0;
}

// ---- facade -----------------------------------------------------------------------------------

DelayHandle Delay(double seconds, std::function<void()> fn, DelayOptions options) {
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("Delay without a running runtime");
        return {};
    }
    return rt->delayedCalls().Add(seconds, std::move(fn), std::move(options));
}

bool KillDelayed(DelayHandle handle) {
    Runtime* rt = Runtime::Current();
    return rt && rt->delayedCalls().Kill(handle);
}

int KillDelayed(std::string_view tag) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->delayedCalls().Kill(tag) : 0;
}

int KillDelayedTarget(const Object* target) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->delayedCalls().KillTarget(target) : 0;
}

void KillAllDelayed() {
    if (Runtime* rt = Runtime::Current()) rt->delayedCalls().KillAll();
}

}  // namespace Engine
