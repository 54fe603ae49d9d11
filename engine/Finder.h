#pragma once
// Finding the parts of a template by path, the way screens bind their widgets:
//
//   auto* close = Engine::Find<Button>(panel, "Top/Close");
//
// The path names children from `root` down ("a/b/c"; empty pieces are ignored, an empty path is
// the root itself). When the template does not define an object on the path, or the object
// lacks the component, the missing pieces are created (empty objects, then the component) and
// the fact is logged once at debug level. Every screen therefore runs without hand-made
// templates, and later look-ups find what was made.
#include "engine/GameObject.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

// The object at `path` below `root`, made (with any missing objects above it) when absent.
// nullptr only when root is nullptr (logged).
GameObject* FindOrCreateChild(GameObject* root, std::string_view path);
// The object at `path` below `root`, or nullptr; nothing is made.
GameObject* FindChild(GameObject* root, std::string_view path);

namespace detail {
void NoteComponentMade(const GameObject& root, std::string_view path, const char* typeName);
}  // namespace detail

template <class T>
T* Find(GameObject* root, std::string_view path) {
    GameObject* go = FindOrCreateChild(root, path);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else {
        if (T* found = go->GetComponent<T>()) return found;
        detail::NoteComponentMade(*root, path, typeid(T).name());
        return go->AddComponent<T>();
    }
}

template <class T>
T* Find(Component* root, std::string_view path) {
    return Find<T>(root ? root->gameObject() : nullptr, path);
}

}  // namespace Engine
