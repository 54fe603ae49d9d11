#pragma once
// The runtime's list of started routines (see Routine.h). One task per StartCoroutine: the
// outermost coroutine, the innermost one currently suspended, and what it waits for.
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

struct RoutineTask {
    enum class Wait { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Until };
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Component* host = nullptr;
    ObjectHandle hostHandle;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Wait wait = Wait::None;
    double until = 0;
    std::function<bool()> predicate;
    std::uint64_t stamp = 0;  // phase counter when the wait began
    bool running = false;
    bool done = false;
    bool faulted = false;
    bool stopRequested = false;  // stopped while running; finished when it suspends
    bool dead = false;           // frames destroyed; removed at the end of the phase
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts the routine on the host and runs it up to its first wait. Refused (empty handle)
    // when the host is missing, being destroyed or its object is inactive.
    RoutineHandle Start(Component* host, Routine routine);
    bool Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    // Stops the routines of every component on this object (not its children).
    void StopAllOn(const GameObject* object);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Resumes every routine whose wait is over. The end-of-frame phase resumes only
    // EndOfFrame waits; the normal phase every other kind.
    void RunPhase(bool endOfFrame);
    // Ends every routine (their frames are destroyed without resuming).
    void Clear();

    // Called by the awaiters.
    void Suspend(RoutineTask* task, RoutineTask::Wait wait, double until, std::function<bool()> predicate = {});

private:
    void Resume(RoutineTask* task);
    void Finish(RoutineTask* task);
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t phaseCounter_ = 0;
    std::size_t deadCount_ = 0;
};

}  // namespace Engine
