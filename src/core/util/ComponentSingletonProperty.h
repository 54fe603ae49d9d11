#pragma once
// Lazily made component singletons: the managers and the other single components of the client.
//
//   class TimeManager : public ManagerBase, public ISingleton {
//   public:
//       static TimeManager* Instance() { return ComponentSingletonProperty<TimeManager>::Instance(); }
//   };
//
// Instance() returns the cached component while it lives. Otherwise ComponentSingletonCreator
// looks for an active, enabled component of the type in the loaded scenes and takes it as it is
// (not made persistent, no OnSingletonInit); when there is none it makes a scene object named
// after the class (without namespace, e.g. "TimeManager"), moves it to the scene that survives
// scene loads, adds the component and calls OnSingletonInit once. Dispose() destroys the cached
// component's scene object (at the end of the frame) and forgets it, so the next Instance()
// makes a new one. The cache is a weak handle: an object destroyed some other way is noticed.
// Main thread only; Instance() is null when no runtime runs, and while it shuts down once the
// component is gone.
#include "core/util/ISingleton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Norvane {

namespace detail {
// The class name without namespace from the signature of TypeSignature<T>().
std::string ShortTypeName(std::string_view signature);
template <class T>
const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}
}  // namespace detail

class ComponentSingletonCreator {
public:
    template <class T>
    static T* CreateComponentSingleton() {
        static_assert(std::is_base_of_v<Engine::Component, T>, "a component singleton is a component");
        static_assert(std::is_base_of_v<ISingleton, T>, "a component singleton implements ISingleton");
        if (Engine::Component* found = FindActive([](Engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
            return static_cast<T*>(dynamic_cast<T*>(found));
        Engine::GameObject* go = CreatePersistentObject(ClassName<T>());
        if (!go) return nullptr;
        T* component = go->AddComponent<T>();
        static_cast<ISingleton*>(component)->OnSingletonInit();
        return component;
    }

    template <class T>
    static std::string ClassName() {
        return detail::ShortTypeName(detail::TypeSignature<T>());
    }

    // The first active, enabled component (not on its way out) of the loaded scenes that matches.
    static Engine::Component* FindActive(const std::function<bool(Engine::Component*)>& match);
    // A new root object that survives scene loads; null (logged) without a runtime.
    static Engine::GameObject* CreatePersistentObject(const std::string& name);
};

template <class T>
class ComponentSingletonProperty {
public:
    static T* Instance() {
        T* cached = cached_.Get();
        if (cached && !cached->IsDestroying()) return cached;
        cached_ = ComponentSingletonCreator::CreateComponentSingleton<T>();
        return cached_.Get();
    }
    // The live instance without making one.
    static T* TryInstance() {
        T* cached = cached_.Get();
        return cached && !cached->IsDestroying() ? cached : nullptr;
    }
    static void Dispose() {
        if (T* cached = cached_.Get()) Engine::Destroy(cached->gameObject());
        cached_.Reset();
    }

private:
    static inline Engine::Ref<T> cached_;
};

}  // namespace Norvane
