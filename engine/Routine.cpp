/*
 * Runs coroutines as tasks that wait for time, frames or conditions. Start turns a Routine into a
 * RoutineTask and runs it at once up to its first wait; the awaiters note in the task what it
 * waits for through Suspend, and RunPhase later resumes the tasks that are ready. A task's leaf is
 * the innermost coroutine of its chain of awaits: it moves down when a child is awaited and back
 * up when the child ends. Finished tasks are only marked dead and stay in tasks_ until Compact or
 * Clear erases them, so routine code can start and stop tasks while a loop is walking the list.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>

namespace Engine {
// ---- Routine ----------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check a self-move would destroy the frame and then keep the dangling handle.
    // Clearing the source leaves one owner, so the frame is destroyed once.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Runs when one routine awaits another. Returning the child's handle transfers control straight to
// it, without waiting for a phase.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    child.task = parent.promise().task;
    // If A awaits B and B awaits a delay, the scheduler must resume B, not A.
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A fault ends the whole chain: the parent is not continued, and control goes back to Resume,
    // which finishes the task.
    if (p.continuation && !(p.task && p.task->faulted)) {
        // The leaf has to leave the child before the parent runs on, because a coroutine at its
        // final suspend must not be resumed.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task && !p.continuation) p.task->done = true;
    return std::noop_coroutine();
}

// Rethrows only to find out the type for the log. It runs before the final suspend, so
// FinalAwaiter already sees the faulted flag.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
    if (task) task->faulted = true;
}

// ---- awaiters ---------------------------------------------------------------------------------

bool WaitSeconds::await_suspend(Routine::Handle h) const {
    // Returning false lets the coroutine continue at once; without a task nothing would ever
    // resume it.
    RoutineTask* t = h.promise().task;
    if (!t) return false;
    // The deadline is absolute: a wait of 2 begun at scaled time 10 is due at 12.
    t->scheduler->Suspend(t, RoutineTask::Wait::ScaledTime, Time::time() + seconds);
    return true;
}

bool WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineTask* t = h.promise().task;
    if (!t) return false;
    t->scheduler->Suspend(t, RoutineTask::Wait::RealTime, Time::realtimeSinceStartup() + seconds);
    return true;
}

bool NextFrame::await_suspend(Routine::Handle h) const {
    RoutineTask* t = h.promise().task;
    if (!t) return false;
    t->scheduler->Suspend(t, RoutineTask::Wait::NextFrame, 0);
    return true;
}

bool EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineTask* t = h.promise().task;
    if (!t) return false;
    t->scheduler->Suspend(t, RoutineTask::Wait::EndOfFrame, 0);
    return true;
}

bool WaitUntil::await_suspend(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (!t) return false;
    // Moves the predicate out of the awaiter, so the task owns it while it waits.
    t->scheduler->Suspend(t, RoutineTask::Wait::Until, 0, std::move(predicate));
    return true;
}

// ---- scheduler --------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Returns an empty handle if the routine or its host cannot run; the frame is then destroyed along
// with the parameter.
RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host || host->IsDestroying() || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Log::Warn("Coroutine couldn't be started because the game object '{}' is inactive or destroyed",
                  host && host->gameObject() ? host->gameObject()->name() : std::string("?"));
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->scheduler = this;
    t->id = nextId_++;
    t->host = host;
    t->hostHandle = host->handle();
    // From here the task owns the frame, and Finish destroys it.
    t->root = routine.Release();
    t->root.promise().task = t;
    t->leaf = t->root;
    t->stamp = phaseCounter_;
    // Listed before its first run, so that the routine can already be found by its id. The pointer
    // t stays valid even if the vector grows during that run.
    tasks_.push_back(std::move(task));
    Resume(t);
    return RoutineHandle{t->id};
}

void RoutineScheduler::Suspend(RoutineTask* task, RoutineTask::Wait wait, double until,
                               std::function<bool()> predicate) {
    task->wait = wait;
    task->until = until;
    task->predicate = std::move(predicate);
    // A task that suspends during phase 7 is stamped 7 and skipped for the rest of it, so it can
    // resume in phase 8 at the earliest.
    task->stamp = phaseCounter_;
}

void RoutineScheduler::Resume(RoutineTask* t) {
    t->running = true;
    t->wait = RoutineTask::Wait::None;
    if (t->predicate) t->predicate = nullptr;
    std::coroutine_handle<> leaf = t->leaf;
    leaf.resume();
    // Must be cleared before Finish, which only sets stopRequested on a running task.
    t->running = false;
    if (t->done || t->faulted || t->stopRequested) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask* t) {
    if (t->dead) return;
    if (t->running) {  // stopped from inside itself: destroyed as soon as it suspends
        t->stopRequested = true;
        return;
    }
    // Marked dead before the frame goes, so that a Stop reached from a destructor in it returns
    // early and does not destroy it twice.
    t->dead = true;
    ++deadCount_;
    t->host = nullptr;
    t->predicate = nullptr;
    if (t->root) {
        Routine::Handle root = t->root;
        t->root = nullptr;
        root.destroy();  // also destroys the chain of awaited children
    }
}

// True only for the call that ends the task. A routine that stops itself gets true as well, but
// runs on until it next suspends.
bool RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return false;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->id != handle.id) continue;
        if (t->dead || t->stopRequested) return false;
        Finish(t);
        return true;
    }
    return false;
}

void RoutineScheduler::StopAll(const Component* host) {
    if (!host) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->dead && t->host == host) Finish(t);
    }
}

void RoutineScheduler::StopAllOn(const GameObject* object) {
    if (!object) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        // Reads through the host pointer, so the hosts must still exist when this is called.
        if (!t->dead && t->host && t->host->gameObject() == object) Finish(t);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& t : tasks_)
        if (t->id == handle.id) return !t->dead && !t->stopRequested && !t->done && !t->faulted;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& t : tasks_)
        if (!t->dead && !t->stopRequested && !t->done && !t->faulted) ++n;
    return n;
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
    std::uint64_t phase = ++phaseCounter_;
    // Uses an index and reads the size anew each time, because resumed routines may append tasks.
    // Those carry the current phase as their stamp and are skipped.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->dead || t->running || t->stopRequested || t->stamp >= phase) continue;
        // Looks the host up by handle, since the stored pointer may outlive the object.
        Object* host = Object::Resolve(t->hostHandle);
        if (!host || host->IsDestroying()) {
            Finish(t);
            continue;
        }
        bool ready = false;
        // Only EndOfFrame waits become ready in the end-of-frame phase; a deadline that passes by
        // then is noticed in the next ordinary phase.
        switch (t->wait) {
            case RoutineTask::Wait::None: break;
            case RoutineTask::Wait::EndOfFrame: ready = endOfFrame; break;
            case RoutineTask::Wait::NextFrame: ready = !endOfFrame; break;
            case RoutineTask::Wait::ScaledTime: ready = !endOfFrame && Time::Reached(Time::time(), t->until); break;
            case RoutineTask::Wait::RealTime:
                ready = !endOfFrame && Time::Reached(Time::realtimeSinceStartup(), t->until);
                break;
            case RoutineTask::Wait::Until: ready = !endOfFrame && (!t->predicate || t->predicate()); break;
        }
        // Checked again because the predicate is outside code that may have stopped this task.
        if (ready && !t->dead && !t->stopRequested) Resume(t);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (deadCount_ == 0) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->dead; });
    deadCount_ = 0;
}

void RoutineScheduler::Clear() {
    // A task that is running at this moment is only flagged, so it survives the erase below and is
    // finished when Resume gets control back.
    for (std::size_t i = 0; i < tasks_.size(); ++i) Finish(tasks_[i].get());
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->dead; });
    deadCount_ = 0;
}

}  // namespace Engine
