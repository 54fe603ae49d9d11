#pragma once
// Plain process-wide singletons of the game layer.
//
//   class ResDatas : public Norvane::Singleton<ResDatas> {
//       NORVANE_SINGLETON(ResDatas);   // the constructor stays private
//       ResDatas() = default;
//   };
//   ResDatas::Instance();   // made on first use under the type's lock, then OnSingletonInit()
//   ResDatas::Dispose();    // destroyed; the next Instance() makes and initialises a fresh one
//
// Instances are listed in Engine::SingletonRegistry, so a test world or a restart that disposes
// every singleton also disposes these.
#include "core/util/ISingleton.h"
#include "engine/Singleton.h"

#include <mutex>

// Grants the singleton holders access to a private constructor and destructor.
#define NORVANE_SINGLETON(T)                  \
    friend class ::Engine::Singleton<T>;      \
    friend class ::Norvane::Singleton<T>;     \
    friend class ::Norvane::SingletonProperty<T>

namespace Norvane {

template <class T>
class SingletonProperty;

template <class T>
class Singleton : public Engine::Singleton<T>, public ISingleton {
    using Base = Engine::Singleton<T>;

public:
    static T& Instance() {
        std::lock_guard lock(lock_);
        if (T* existing = Base::TryInstance()) return *existing;
        T& created = Base::Create();
        static_cast<ISingleton&>(created).OnSingletonInit();
        return created;
    }
    static void Dispose() {
        std::lock_guard lock(lock_);
        Base::Dispose();
    }
    static bool Exists() {
        std::lock_guard lock(lock_);
        return Base::Exists();
    }

    void OnSingletonInit() override {}

protected:
    Singleton() = default;
    ~Singleton() override = default;

private:
    // Recursive: OnSingletonInit may itself reach Instance().
    static inline std::recursive_mutex lock_;
};

}  // namespace Norvane
