#pragma once
// The engine runtime: the frame loop and the owner of everything that lives between frames.
//
// Who owns what
//   Runtime   owns the clock, the scenes, the routine scheduler, the tweens, the delayed
//             calls and the trigger contacts. One runtime runs at a time; Runtime::Current()
//             is it, and the static facades (Time, Tweens, Delay) go through it.
//   Scene     owns its root objects; a GameObject owns its components and children. Everything
//             else holds Ref<T> handles, which read null once the target is freed.
//   Services  (the input module, the network drain, ...) register hooks here; the runtime
//             only calls them.
//
// What runs when (RunFrame), always in this order:
//   1. clock        the frame's time and deltas are taken (Clock::BeginFrame)
//   2. input        input hooks (simulated pointer and key events are delivered)
//   3. services     per-frame service hooks, in registration order (e.g. draining the
//                   network queue, so replies are handled before the updates)
//   4. physics      trigger colliders report what entered and left them (TriggerContacts)
//   5. update       Start (first time) then Update of every active, enabled component, in
//                   creation order; components added during this phase start next frame
//   6. routines     routines whose wait is over resume (WaitSeconds, NextFrame, WaitUntil, ...)
//   7. tweens       tweens advance; those whose target is gone stop
//   8. delayed      delayed calls that are due run; those whose target is gone are dropped
//   9. late update  LateUpdate of every started, active, enabled component
//  10. layout       the UI layouts marked since the last layout phase are rebuilt, each once
//                   (engine/ui/LayoutRebuilder.h); none when nothing they read has changed
//  11. end of frame routines waiting for EndOfFrame resume
//  12. destruction  objects and components passed to Destroy during the frame get OnDisable
//                   and OnDestroy and are freed; their Refs read null from here on
//
// Run() repeats frames and sleeps between them to the target frame rate (the main program; a
// manual clock just jumps). Nothing in an idle frame allocates memory.
#include "engine/Clock.h"
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class DelayedCalls;
class GameObject;
class Object;
class RoutineScheduler;
class Scene;
class TriggerContacts;
class TweenManager;

class Runtime {
public:
    // Takes the clock; a SystemClock when none is given. Becomes Runtime::Current().
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    enum class Phase { Idle, Input, Services, Physics, Update, Routines, Tweens, DelayedCalls, LateUpdate, Layout, EndOfFrame, Destruction };
    Phase phase() const { return phase_; }

    void RunFrame();

    struct RunLimits {
        std::int64_t maxFrames = -1;  // -1: no limit
        double maxSeconds = -1;       // real seconds; -1: no limit
    };
    // Runs frames until RequestQuit or a limit; returns the number of frames run.
    std::int64_t Run(const RunLimits& limits);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // True while the runtime is being destroyed: its objects come down, nothing new is made.
    bool shuttingDown() const { return shuttingDown_; }

    Clock& clock() { return *clock_; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Frames per second that Run paces to; 0 or less runs without sleeping.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    bool applicationPaused() const { return paused_; }
    // Tells every active component OnApplicationPause(paused) when the state changes.
    void SetApplicationPaused(bool paused);

    // Scenes. There is always an active scene; the scene for objects that survive scene loads
    // is separate and never active.
    Scene& activeScene() { return *active_; }
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    Scene* FindScene(const std::string& name) const;
    // Tears the scene's objects down and removes it. The scene of surviving objects cannot be
    // unloaded; when the active scene goes, another (or a fresh empty one) becomes active.
    void UnloadScene(Scene& scene);
    std::size_t sceneCount() const { return scenes_.size(); }
    Scene* GetScene(std::size_t index) const;
    Scene& dontDestroyOnLoadScene() { return *dontDestroy_; }

    // Hooks called every frame (see the order above). Returns an id for RemoveHook.
    using FrameHook = std::function<void()>;
    int AddInputHook(FrameHook hook);
    int AddFrameService(FrameHook hook);
    void RemoveHook(int id);

    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    DelayedCalls& delayedCalls() { return *delayed_; }
    TriggerContacts& triggerContacts() { return *triggers_; }

    // Used by Destroy and the components.
    void QueueDestroy(Object* object);
    void RegisterForUpdates(Component* component);
    void UnregisterForUpdates(Component* component);
    std::size_t pendingDestroyCount() const { return destroyQueue_.size(); }

private:
    struct Hook {
        int id;
        FrameHook fn;
    };
    void RunHooks(std::vector<Hook>& hooks);
    void RunUpdates(bool late);
    void ProcessDestroyQueue();
    void CompactUpdateList();

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<DelayedCalls> delayed_;
    std::unique_ptr<TriggerContacts> triggers_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* dontDestroy_ = nullptr;
    std::vector<Hook> inputHooks_;
    std::vector<Hook> serviceHooks_;
    int nextHookId_ = 1;
    std::vector<Component*> updateList_;
    std::size_t updateHoles_ = 0;
    std::vector<ObjectHandle> destroyQueue_;
    Phase phase_ = Phase::Idle;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quit_ = false;
    bool shuttingDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace Engine
