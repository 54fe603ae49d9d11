#pragma once
// Resumable routines on the main thread, written as C++20 coroutines:
//
//   Engine::Routine Blink(Ref<Image> img) {
//       for (int i = 0; i < 3; ++i) {
//           co_await Engine::WaitSeconds(0.5);     // scaled time
//           if (!img) co_return;
//           ...
//       }
//       co_await Engine::WaitUntil([&] { return ready; });
//       co_await OtherRoutine();                   // runs inline; resumes here when it ends
//   }
//   component->StartCoroutine(Blink(image));
//
// A routine runs at once up to its first wait, then resumes in the routine phase of the frame
// in which its wait is over (EndOfFrame waits resume after the late updates). It belongs to its
// host component: it ends when stopped, when the host is destroyed or when the host's object is
// deactivated. Exceptions that escape a routine are logged and end that routine.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace Engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

// Identifies one started routine (0 = none).
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another routine runs it as a child of the same task.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    Handle handle_;
};

// Waits for `seconds` of scaled game time (resumes on the first frame at or after it).
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for `seconds` of real time, unaffected by the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after the late updates.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the predicate holds (at once when it holds now).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace Engine
