#pragma once
// The singleton holder for types that do not derive from Singleton (the panel stack, the pools):
//
//   SingletonProperty<QUIPanelStack>::Instance();
//
// The type keeps its constructor private and grants access with NORVANE_SINGLETON(T). When the
// type implements ISingleton, OnSingletonInit runs once right after the instance is made.
#include "core/util/ISingleton.h"
#include "engine/Singleton.h"

#include <mutex>
#include <type_traits>

namespace Norvane {

template <class T>
class Singleton;

template <class T>
class SingletonProperty {
public:
    static T& Instance() {
        std::lock_guard lock(lock_);
        if (!instance_) {
            instance_ = new T();
            Engine::SingletonRegistry::Add(&instance_, &SingletonProperty::Dispose, Name());
            if constexpr (std::is_base_of_v<ISingleton, T>) static_cast<ISingleton*>(instance_)->OnSingletonInit();
        }
        return *instance_;
    }
    // Destroys the instance; the next Instance() makes a new one.
    static void Dispose() {
        T* old = nullptr;
        {
            std::lock_guard lock(lock_);
            old = instance_;
            if (!old) return;
            instance_ = nullptr;
            Engine::SingletonRegistry::Remove(&instance_);
        }
        delete old;
    }
    static bool Exists() {
        std::lock_guard lock(lock_);
        return instance_ != nullptr;
    }

private:
    static const char* Name() { return __PRETTY_FUNCTION__; }
    static inline T* instance_ = nullptr;
    static inline std::recursive_mutex lock_;
};

}  // namespace Norvane
