/*
 * Turns requests to load or unload scenes into queued operations and carries them out from the
 * frame loop. A request builds an operation, makes sure the driver object exists and joins the
 * queue of a singleton state; the driver's Update then calls Tick, which works on the front
 * operation alone. A finished operation leaves the queue first, then the scene listeners hear of
 * it, then its own callbacks. Teardown code and listeners may unload scenes or dispose the state
 * in the middle of this, so both are looked up again after such calls.
 */
#include "engine/SceneManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/Template.h"

#include <algorithm>
#include <deque>
#include <exception>

namespace Engine {
namespace {

template <class Fn>
struct Listener {
    int id;
    Fn fn;
};

// Disposing this state drops the queue and the listeners with it. The driver is only marked for
// destruction then and may still get an Update, which is why it checks that it is current.
class SceneManagerState : public Singleton<SceneManagerState> {
public:
    ~SceneManagerState() override {
        if (GameObject* go = driver.Get()) Destroy(go);
    }

    std::deque<std::shared_ptr<SceneOperation>> queue;
    // Reads null once the object is destroyed, which lets EnsureDriver notice the loss and make a
    // new one.
    Ref<GameObject> driver;
    // One counter serves all three lists, so an id names a single listener and RemoveListener
    // needs no kind.
    int nextId = 1;
    std::vector<Listener<SceneManager::SceneLoaded>> loaded;
    std::vector<Listener<SceneManager::SceneUnloaded>> unloaded;
    std::vector<Listener<SceneManager::ActiveSceneChanged>> activeChanged;
};

// Advances the queued operations once per frame; lives with the objects that survive loads.
// Only the driver of the current state acts (one left over from a disposed state is on its way
// out and does nothing).
class SceneLoadDriver final : public Component {
protected:
    void Update() override {
        // Without this check an old and a new driver could both tick in one frame, and a load
        // would jump to 0.6 instead of 0.3.
        if (IsCurrent()) SceneManager::Tick();
    }
    void OnDestroy() override {
        // A leftover driver must not clear the queue of the state that came after its own.
        if (IsCurrent()) SceneManager::DriverGone();
    }

private:
    bool IsCurrent() const {
        auto* state = SceneManagerState::TryInstance();
        return state && state->driver.Get() == gameObject();
    }
};

// Runs every listener registered when the notification starts and still registered when its
// turn comes. An exception from a listener is logged and goes no further.
template <class Fn, class... A>
void Notify(std::vector<Listener<Fn>> SceneManagerState::*list, A&... args) {
    // A copy, because a listener may add or remove entries and so move the live vector. If
    // listener 1 removes 2 and adds 3, then 2 is skipped by the check below and 3 is first heard
    // in the next notification.
    auto snapshot = SceneManagerState::Instance().*list;
    for (auto& l : snapshot) {
        auto* state = SceneManagerState::TryInstance();
        // A listener may have disposed the state; the remaining ones went with it.
        if (!state) return;
        auto& live = state->*list;
        if (std::none_of(live.begin(), live.end(), [&](const auto& x) { return x.id == l.id; })) continue;
        try {
            l.fn(args...);
        } catch (const std::exception& e) {
            Log::Error("SceneManager: a scene listener failed: {}", e.what());
        } catch (...) {
            Log::Error("SceneManager: a scene listener failed");
        }
    }
}

// Compares addresses and never reads through the pointer, so it may be asked about a scene that
// has been freed. The scene of surviving objects counts as not loaded, which keeps it from being
// unloaded or made active here.
bool IsLoaded(Runtime& rt, const Scene* scene) {
    if (!scene || scene == &rt.dontDestroyOnLoadScene()) return false;
    for (std::size_t i = 0; i < rt.sceneCount(); ++i)
        if (rt.GetScene(i) == scene) return true;
    return false;
}

// Returns a copy in runtime order, so callers can create or unload scenes while looping. An entry
// may be freed meanwhile and has to be checked with IsLoaded before use.
std::vector<Scene*> LoadedScenes(Runtime& rt) {
    std::vector<Scene*> out;
    for (std::size_t i = 0; i < rt.sceneCount(); ++i) {
        Scene* s = rt.GetScene(i);
        if (s != &rt.dontDestroyOnLoadScene()) out.push_back(s);
    }
    return out;
}

void ChangeActive(Runtime& rt, Scene& next) {
    Scene& previous = rt.activeScene();
    if (&previous == &next) return;
    // Switched before the listeners run, so one that asks for the active scene gets the new one.
    rt.SetActiveScene(next);
    Notify(&SceneManagerState::activeChanged, previous, next);
}

// Tears the scene's objects down, tells the listeners, and frees it. When it is the active
// scene, another loaded scene (or a fresh empty one) becomes active first.
void UnloadNow(Runtime& rt, Scene& scene) {
    // Activity moves on before the teardown, so a parentless object created in an OnDestroy does
    // not land in the scene that is going.
    if (&rt.activeScene() == &scene) {
        Scene* next = nullptr;
        for (Scene* s : LoadedScenes(rt))
            if (s != &scene) {
                next = s;
                break;
            }
        ChangeActive(rt, next ? *next : rt.CreateScene("Default"));
    }
    scene.Clear();
    if (!IsLoaded(rt, &scene)) return;  // a listener of the teardown unloaded it already
    Notify(&SceneManagerState::unloaded, scene);
    // Checked again because an unload listener may have freed the scene itself.
    if (IsLoaded(rt, &scene)) rt.UnloadScene(scene);
}

// Used by requests, which log the lack of a runtime; the plain queries return null or zero
// silently.
Runtime* RequireRuntime(std::string_view what) {
    Runtime* rt = Runtime::Current();
    if (!rt) Log::Error("SceneManager: {} without a running runtime", what);
    return rt;
}

void EnsureDriver() {
    auto& state = SceneManagerState::Instance();
    if (state.driver) return;
    if (!Runtime::Current()) return;
    // Lives in the surviving scene because a single load tears down the others while this object's
    // own Update is running.
    GameObject* go = GameObject::CreateIn(Runtime::Current()->dontDestroyOnLoadScene(), "[SceneManager]");
    DontDestroyOnLoad(go);
    go->AddComponent<SceneLoadDriver>();
    state.driver = go;
}

}  // namespace

// ---- SceneOperation --------------------------------------------------------------------------

Scene* SceneOperation::scene() const {
    // loaded_ is not cleared on unload and may be stale, so it is returned only after the address
    // is found among the loaded scenes.
    Runtime* rt = Runtime::Current();
    return rt && IsLoaded(*rt, loaded_) ? loaded_ : nullptr;
}

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> fn) {
    if (!fn) return;
    // Here an exception from fn reaches the caller, while callbacks run later by Tick have theirs
    // caught and logged.
    if (done_) fn(*this);
    else completed_.push_back(std::move(fn));
}

// ---- SceneManager ------------------------------------------------------------------------------

std::shared_ptr<SceneOperation> SceneManager::Finished(std::shared_ptr<SceneOperation> op) {
    // The operation has not been handed out yet, so there are no callbacks to run. Progress goes
    // to 1 so that a caller polling it does not wait forever.
    op->done_ = true;
    op->failed_ = true;
    op->progress_ = 1;
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Load;
    op->mode_ = mode;
    std::string_view shortName = name;
    // "World/Forest" gives a scene named "Forest" with its content at "Scenes/World/Forest".
    if (auto slash = shortName.find_last_of('/'); slash != std::string_view::npos) shortName = shortName.substr(slash + 1);
    op->sceneName_ = std::string(shortName);
    op->contentPath_ = name.starts_with("Scenes/") ? std::string(name) : "Scenes/" + std::string(name);
    // The short name is also empty for a name that ends in a slash, such as "Scenes/".
    if (shortName.empty() || !Resources::IsSafeRelativePath(name)) {
        Log::Error("SceneManager: refused to load the scene \"{}\"", name);
        return Finished(std::move(op));
    }
    if (!RequireRuntime("LoadScene")) return Finished(std::move(op));
    EnsureDriver();
    SceneManagerState::Instance().queue.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    // Can be set after queueing because the driver looks at the operation only in a later Update.
    op->immediate_ = true;
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    op->immediate_ = true;
    // Taken whole, unlike in a load: "Scenes/Town" does not match a scene named "Town". Whether
    // the scene is loaded is decided when the operation's turn comes, so it may name one still
    // queued ahead.
    op->sceneName_ = std::string(name);
    Runtime* rt = RequireRuntime("UnloadSceneAsync");
    if (!rt) return Finished(std::move(op));
    if (name == rt->dontDestroyOnLoadScene().name()) {
        Log::Error("SceneManager: the scene of surviving objects cannot be unloaded");
        return Finished(std::move(op));
    }
    EnsureDriver();
    SceneManagerState::Instance().queue.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    Runtime* rt = Runtime::Current();
    if (rt && &scene == &rt->dontDestroyOnLoadScene()) {
        auto op = std::make_shared<SceneOperation>();
        op->kind_ = SceneOperation::Kind::Unload;
        op->sceneName_ = scene.name();
        Log::Error("SceneManager: the scene of surviving objects cannot be unloaded");
        return Finished(std::move(op));
    }
    auto op = UnloadSceneAsync(scene.name());
    // Pins the unload to this very scene, which matters when several loaded scenes share a name.
    op->target_ = &scene;
    return op;
}

Scene* SceneManager::GetActiveScene() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    Runtime* rt = RequireRuntime("SetActiveScene");
    if (!rt) return false;
    if (!IsLoaded(*rt, &scene)) {
        Log::Error("SceneManager: \"{}\" is not a loaded scene and cannot be made active", scene.name());
        return false;
    }
    // For the scene that is already active this notifies nobody, and the call still returns true.
    ChangeActive(*rt, scene);
    return true;
}

std::size_t SceneManager::sceneCount() {
    Runtime* rt = Runtime::Current();
    return rt ? LoadedScenes(*rt).size() : 0;
}

Scene* SceneManager::GetSceneAt(std::size_t index) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    auto scenes = LoadedScenes(*rt);
    return index < scenes.size() ? scenes[index] : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    // Names need not be unique; the first match in load order wins.
    for (Scene* s : LoadedScenes(*rt))
        if (s->name() == name) return s;
    return nullptr;
}

int SceneManager::AddSceneLoaded(SceneLoaded fn) {
    auto& s = SceneManagerState::Instance();
    s.loaded.push_back({s.nextId, std::move(fn)});
    // Returns the id just stored, then moves the counter on.
    return s.nextId++;
}

int SceneManager::AddSceneUnloaded(SceneUnloaded fn) {
    auto& s = SceneManagerState::Instance();
    s.unloaded.push_back({s.nextId, std::move(fn)});
    return s.nextId++;
}

int SceneManager::AddActiveSceneChanged(ActiveSceneChanged fn) {
    auto& s = SceneManagerState::Instance();
    s.activeChanged.push_back({s.nextId, std::move(fn)});
    return s.nextId++;
}

void SceneManager::RemoveListener(int id) {
    auto* s = SceneManagerState::TryInstance();
    if (!s) return;
    auto drop = [id](auto& list) { std::erase_if(list, [id](const auto& l) { return l.id == id; }); };
    drop(s->loaded);
    drop(s->unloaded);
    drop(s->activeChanged);
}

std::size_t SceneManager::pendingCount() {
    auto* s = SceneManagerState::TryInstance();
    return s ? s->queue.size() : 0;
}

void SceneManager::DriverGone() {
    if (auto* s = SceneManagerState::TryInstance()) {
        // The dropped operations stay not done and Tick will not run their callbacks. Listeners
        // are kept, and the next request makes a new driver.
        s->queue.clear();
        s->driver.Reset();
    }
}

void SceneManager::Tick() {
    auto* state = SceneManagerState::TryInstance();
    Runtime* rt = Runtime::Current();
    if (!state || !rt || state->queue.empty()) return;
    // Holds its own reference, since a listener may clear the queue or dispose the state while the
    // operation is being worked on.
    std::shared_ptr<SceneOperation> op = state->queue.front();

    if (op->kind_ == SceneOperation::Kind::Unload) {
        // The load check comes first, so name() is read only from a living scene.
        Scene* scene = IsLoaded(*rt, op->target_) && op->target_->name() == op->sceneName_ ? op->target_ : nullptr;
        // Only for requests by name: when a given scene is gone, another of the same name must not
        // be unloaded in its place.
        if (!scene && !op->target_) scene = GetSceneByName(op->sceneName_);
        if (scene) {
            UnloadNow(*rt, *scene);
        } else {
            Log::Warn("SceneManager: the scene \"{}\" is not loaded; nothing to unload", op->sceneName_);
            op->failed_ = true;
        }
    } else {
        if (!op->immediate_ && op->step_ < kLoadFrames) {
            ++op->step_;
            // Steps 1, 2 and 3 give 0.3, 0.6 and 0.9; the scene is activated in the fourth frame
            // at the earliest.
            op->progress_ = kHeldProgress * static_cast<float>(op->step_) / kLoadFrames;
            return;
        }
        // The held operation stays at the front, so everything behind it waits too.
        if (!op->immediate_ && !op->allowActivation_) return;
        auto content = Resources::LoadTemplate(op->contentPath_);
        if (!content)
            Log::Warn("SceneManager: the content has no scene \"{}\"; it is loaded empty", op->contentPath_);
        Scene& scene = rt->CreateScene(op->sceneName_);
        if (op->mode_ == LoadSceneMode::Single) {
            ChangeActive(*rt, scene);
            for (Scene* other : LoadedScenes(*rt))
                if (other != &scene && IsLoaded(*rt, other)) UnloadNow(*rt, *other);
        }
        // A listener may have unloaded the new scene during the switch, so it is checked before
        // objects are built in it.
        if (content && IsLoaded(*rt, &scene)) content->BuildChildrenIn(scene);
        op->loaded_ = &scene;
    }

    // Done: leave the queue before anyone hears of it, so listeners may queue more.
    if (auto* s = SceneManagerState::TryInstance(); s && !s->queue.empty() && s->queue.front() == op) s->queue.pop_front();
    // Set before the notifications, so listeners and callbacks already see a finished operation.
    op->done_ = true;
    op->progress_ = 1;
    if (op->kind_ == SceneOperation::Kind::Load && op->scene()) {
        LoadSceneMode mode = op->mode_;
        Notify(&SceneManagerState::loaded, *op->loaded_, mode);
    }
    // Taken out before the calls: a callback that registers another has it run at once and does
    // not touch this list.
    auto callbacks = std::move(op->completed_);
    op->completed_.clear();
    for (auto& fn : callbacks) {
        try {
            fn(*op);
        } catch (const std::exception& e) {
            Log::Error("SceneManager: a completion callback failed: {}", e.what());
        } catch (...) {
            Log::Error("SceneManager: a completion callback failed");
        }
    }
}

}  // namespace Engine
