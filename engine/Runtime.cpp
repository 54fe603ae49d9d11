/*
 * Drives the engine frame by frame and owns the lists that the phases walk. RunFrame takes the
 * time, then runs hooks, triggers, updates, routines, tweens, delayed calls, late updates and
 * layout in a fixed order, and frees queued objects last. Callbacks may change the lists while
 * they are walked, so removal only marks an entry (a null slot, a zero id) and the gaps are closed
 * later. Run repeats frames and paces them; the constructor and destructor install and restore the
 * current runtime.
 */
#include "engine/Runtime.h"

#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/render/TriggerContacts.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine {
namespace {
Runtime* g_current = nullptr;
// Larger than any list size, so the bounds check in UnregisterForUpdates fails for a component
// that has no slot.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      delayed_(std::make_unique<DelayedCalls>()),
      triggers_(std::make_unique<TriggerContacts>()) {
    // Runtimes nest: each remembers the one it replaced and puts it back on destruction, so they
    // must be destroyed in reverse order of construction.
    previous_ = g_current;
    g_current = this;
    Time::Bind(clock_.get());
    // Scenes are held by pointer, so active_ and dontDestroy_ stay valid when the vector grows or
    // other scenes are erased.
    scenes_.push_back(std::make_unique<Scene>("Default"));
    active_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    dontDestroy_ = scenes_.back().get();
    updateList_.reserve(256);
    destroyQueue_.reserve(64);
}

Runtime::~Runtime() {
    shuttingDown_ = true;
    // Objects first, while routines, tweens and delayed calls still exist for their OnDestroy.
    for (int round = 0; round < 8; ++round) {
        // An OnDestroy can create new root objects, so rounds repeat until one starts with no
        // roots. The limit of 8 keeps callbacks that always create more from blocking shutdown.
        bool any = false;
        for (auto& s : scenes_) {
            if (s->rootCount()) any = true;
            s->Clear();
        }
        ProcessDestroyQueue();
        if (!any) break;
    }
    routines_->Clear();
    tweens_->Clear();
    delayed_->KillAll();
    scenes_.clear();
    Time::Bind(previous_ ? &previous_->clock() : nullptr);
    g_current = previous_;
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::RunFrame() {
    clock_->BeginFrame();

    phase_ = Phase::Input;
    RunHooks(inputHooks_);

    phase_ = Phase::Services;
    RunHooks(serviceHooks_);

    phase_ = Phase::Physics;
    triggers_->Step();

    phase_ = Phase::Update;
    RunUpdates(false);

    phase_ = Phase::Routines;
    routines_->RunPhase(false);

    phase_ = Phase::Tweens;
    tweens_->Update(clock_->time(), clock_->unscaledTime(), clock_->frameCount());

    phase_ = Phase::DelayedCalls;
    delayed_->Run(clock_->time(), clock_->unscaledTime());

    phase_ = Phase::LateUpdate;
    RunUpdates(true);

    phase_ = Phase::Layout;
    LayoutRebuilder::RebuildMarked();

    phase_ = Phase::EndOfFrame;
    routines_->RunPhase(true);

    phase_ = Phase::Destruction;
    ProcessDestroyQueue();
    // Slots move only here, when no update pass is walking the list; RunUpdates relies on its
    // indices staying put.
    CompactUpdateList();
    // Counts of repeated log lines are written when due, also in frames that log nothing.
    Log::FlushRepeats();
    phase_ = Phase::Idle;
}

std::int64_t Runtime::Run(const RunLimits& limits) {
    // Clears a quit request left from before, so only requests made during this call end the loop.
    // Quit and limits are tested between frames; a frame that has begun is finished.
    quit_ = false;
    std::int64_t frames = 0;
    double start = clock_->Now();
    double frameStart = start;
    while (!quit_) {
        if (limits.maxFrames >= 0 && frames >= limits.maxFrames) break;
        if (limits.maxSeconds >= 0 && clock_->Now() - start >= limits.maxSeconds) break;
        RunFrame();
        ++frames;
        if (targetFrameRate_ > 0) {
            // At 60 frames per second, a frame that starts at 0 and ends at 0.010 s sleeps until
            // about 0.0167 s. One that ends at 0.050 s is late, and the next is paced from 0.050
            // s.
            double next = frameStart + 1.0 / targetFrameRate_;
            double now = clock_->Now();
            if (next < now) next = now;  // late: start the next frame at once, do not catch up
            // Keeps the sleep from running past the time limit when the next frame would start
            // after it.
            if (limits.maxSeconds >= 0) next = std::min(next, start + limits.maxSeconds);
            clock_->SleepUntil(next);
            frameStart = next;
        } else {
            frameStart = clock_->Now();
        }
    }
    return frames;
}

// Only informs components: neither Run nor RunFrame reads paused_, so frames go on. The state is
// stored before the callbacks, so a callback that sets the same state again returns at once.
void Runtime::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n && i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        // Unlike RunUpdates this does not test onEnabled_; an awoken component on an active object
        // is told even when that flag is off.
        if (!c || !c->awoken_ || c->tornDown_ || !c->gameObject()->activeInHierarchy()) continue;
        c->OnApplicationPause(paused);
    }
}

Scene& Runtime::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    return *scenes_.back();
}

void Runtime::SetActiveScene(Scene& scene) {
    if (&scene == dontDestroy_) {
        Log::Error("the scene of surviving objects cannot be the active scene");
        return;
    }
    // A scene that is not in this runtime's list leaves the active scene unchanged.
    for (auto& s : scenes_)
        if (s.get() == &scene) active_ = &scene;
}

Scene* Runtime::FindScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* Runtime::GetScene(std::size_t index) const { return index < scenes_.size() ? scenes_[index].get() : nullptr; }

void Runtime::UnloadScene(Scene& scene) {
    if (&scene == dontDestroy_) {
        Log::Error("the scene of surviving objects cannot be unloaded");
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    scene.Clear();
    // The first remaining scene in list order takes over, passing over the one for surviving
    // objects, which must never be active.
    if (active_ == &scene) {
        active_ = nullptr;
        for (auto& s : scenes_)
            if (s.get() != &scene && s.get() != dontDestroy_) {
                active_ = s.get();
                break;
            }
    }
    // Clear may have run callbacks that changed the list; find the scene again.
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    owned->Clear();
    owned.reset();
    // With only the two initial scenes, unloading the active one leaves the scene for surviving
    // objects at index 0, and the fresh one is appended at index 1.
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Default"));
        active_ = scenes_.back().get();
    }
}

int Runtime::AddInputHook(FrameHook hook) {
    // Both lists share one counter that starts at 1, so an id names one hook across the two and 0
    // is free to mark a removed one.
    int id = nextHookId_++;
    inputHooks_.push_back({id, std::move(hook)});
    return id;
}

int Runtime::AddFrameService(FrameHook hook) {
    int id = nextHookId_++;
    serviceHooks_.push_back({id, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto* list : {&inputHooks_, &serviceHooks_}) {
        for (auto& h : *list) {
            if (h.id == id) {
                h.id = 0;  // removed after the current pass; never called again
            }
        }
    }
}

void Runtime::RunHooks(std::vector<Hook>& hooks) {
    std::size_t n = hooks.size();
    bool removed = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks[i].id == 0) {
            removed = true;
            continue;
        }
        FrameHook& fn = hooks[i].fn;
        if (fn) fn();
    }
    // Erasing waits until the loop is over so that indices hold and a hook that removes itself is
    // not destroyed while it runs. Such a hook was already passed when its id became 0, so it is
    // erased in the next pass.
    if (removed) std::erase_if(hooks, [](const Hook& h) { return h.id == 0; });
}

void Runtime::RunUpdates(bool late) {
    std::size_t n = updateList_.size();  // components added in this phase wait for next frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->onEnabled_ || c->IsDestroying()) continue;
        if (late) {
            // A component added during the update phase is in the list by now but has not had
            // Start, so it gets no LateUpdate this frame.
            if (c->started_) c->LateUpdate();
            continue;
        }
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start may have disabled, destroyed or unregistered the component. Unregistering
            // nulls the slot, so the pointer is read again before Update.
            c = updateList_[i];
            if (!c || !c->onEnabled_ || c->IsDestroying()) continue;
        }
        c->Update();
    }
}

void Runtime::QueueDestroy(Object* object) {
    // Stores a handle, not the pointer, so an entry whose object is freed before its turn can be
    // recognised.
    if (object) destroyQueue_.push_back(object->handle());
}

void Runtime::RegisterForUpdates(Component* component) {
    component->updateIndex_ = updateList_.size();
    updateList_.push_back(component);
}

void Runtime::UnregisterForUpdates(Component* component) {
    std::size_t i = component->updateIndex_;
    if (i < updateList_.size() && updateList_[i] == component) {
        // The slot is nulled rather than erased, which keeps the other components' updateIndex_
        // correct and lets a running pass continue.
        updateList_[i] = nullptr;
        ++updateHoles_;
    }
    component->updateIndex_ = kNoSlot;
}

void Runtime::CompactUpdateList() {
    if (updateHoles_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        // Slides the survivors down in order, so creation order is kept. From A, null, B,
        // component B moves from slot 2 to slot 1 and its index follows.
        c->updateIndex_ = out;
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateHoles_ = 0;
}

void Runtime::ProcessDestroyQueue() {
    // OnDestroy may destroy more; those are handled in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = Object::Resolve(destroyQueue_[i]);
        if (!o) continue;  // freed with an ancestor
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            go->DestroyNow();
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            if (c->gameObject()) c->gameObject()->DestroyComponentNow(c);
        }
    }
    destroyQueue_.clear();
}

}  // namespace Engine
