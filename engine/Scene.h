#pragma once
// A scene owns its root objects (and through them every object below). Destroying or clearing a
// scene tears its objects down at once (OnDisable, OnDestroy) and frees them. The Runtime keeps
// the scenes and knows which one is active; new objects without a parent go there.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const;
    std::vector<GameObject*> GetRootGameObjects() const;
    // A root object by name (the first one), or nullptr.
    GameObject* FindRoot(const std::string& name) const;

    // Tears down and frees every object of the scene now.
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend void DontDestroyOnLoad(GameObject*);
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
