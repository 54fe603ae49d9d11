#pragma once
// Loading and unloading scenes by name.
//
// A scene is content: the template at "Scenes/<Name>" (a name given as "Scenes/<Name>" means the
// same), whose root's children become the scene's root objects. A name the content does not have
// loads as an empty scene with a warning, so the headless client runs without scene files.
//
// Loads and unloads are operations queued in order and advanced by frames of the runtime (never
// by the wall clock), one step per frame, by a small driver object that survives scene loads:
//   LoadScene        completes in the next frame
//   LoadSceneAsync   progress 0.3, 0.6, 0.9 over three frames; while allowSceneActivation is
//                    false it stays at 0.9 (and the operations behind it wait); once allowed,
//                    the next frame activates the scene: progress 1, isDone, callbacks
//   UnloadSceneAsync completes in the next frame
// A single load first makes the new scene active, unloads every other scene (objects marked
// with DontDestroyOnLoad live in their own scene and survive), then builds the new scene's
// objects and reports sceneLoaded. Unloaded objects are torn down at once: their Refs read null.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the operation did nothing (a refused name, a scene that is not loaded).
    bool failed() const { return failed_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }
    // The scene that was loaded, while it is still loaded; nullptr otherwise.
    Scene* scene() const;
    // Runs `fn` once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(SceneOperation&)> fn);

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    Kind kind_ = Kind::Load;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool immediate_ = false;  // LoadScene: no progress steps
    std::string sceneName_;
    std::string contentPath_;
    Scene* target_ = nullptr;  // unload: the scene asked for (checked before use)
    Scene* loaded_ = nullptr;
    int step_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(SceneOperation&)>> completed_;
};

class SceneManager {
public:
    static constexpr int kLoadFrames = 3;
    static constexpr float kHeldProgress = 0.9f;

    static std::shared_ptr<SceneOperation> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);

    // nullptr only when no runtime is running.
    static Scene* GetActiveScene();
    // False (logged) for a scene that is not loaded or the scene of surviving objects.
    static bool SetActiveScene(Scene& scene);
    // The loaded scenes, in load order, without the scene of surviving objects.
    static std::size_t sceneCount();
    static Scene* GetSceneAt(std::size_t index);
    static Scene* GetSceneByName(std::string_view name);

    // Notifications; each Add returns an id for RemoveListener. Listeners may be added and
    // removed while a notification runs.
    using SceneLoaded = std::function<void(Scene&, LoadSceneMode)>;
    using SceneUnloaded = std::function<void(Scene&)>;  // objects gone, the scene not yet freed
    using ActiveSceneChanged = std::function<void(Scene& previous, Scene& next)>;
    static int AddSceneLoaded(SceneLoaded fn);
    static int AddSceneUnloaded(SceneUnloaded fn);
    static int AddActiveSceneChanged(ActiveSceneChanged fn);
    static void RemoveListener(int id);

    // Operations waiting or running.
    static std::size_t pendingCount();

    // Called by the driver once per frame.
    static void Tick();
    // Called when the driver goes (the runtime shuts down): queued operations are dropped.
    static void DriverGone();

private:
    // Marks an operation that could not start as done and failed.
    static std::shared_ptr<SceneOperation> Finished(std::shared_ptr<SceneOperation> op);
};

}  // namespace Engine
