#pragma once
// Process-wide services that a restart can tear down and build again.
//
//   class AudioManager : public Engine::Singleton<AudioManager> { ... };
//   AudioManager::Instance();   // created on first use
//   AudioManager::Dispose();    // destroyed; the next Instance() makes a fresh one
//
// Every live singleton is listed in the SingletonRegistry in creation order, so a test world or a
// restart can dispose them all (newest first) and no state survives from one run to the next.
#include <cstddef>

namespace Engine {

class SingletonRegistry {
public:
    using DisposeFn = void (*)();
    // Called by Singleton<T>; a key is listed once.
    static void Add(const void* key, DisposeFn dispose, const char* name);
    static void Remove(const void* key);
    // Disposes every live singleton, newest first. Singletons created while disposing are
    // disposed too.
    static void DisposeAll();
    static std::size_t Count();
    static bool Contains(const char* name);
};

// Process-lifetime state that a restart of the game keeps (table accessors, storage settings)
// but a fresh test world must not inherit. Each owner registers its reset once; the test world
// calls ResetAll between tests. The game itself never calls it.
class StaticState {
public:
    using ResetFn = void (*)();
    // Returns true so it can initialise a namespace-scope constant.
    static bool Register(ResetFn reset);
    static void ResetAll();
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) Create();
        return *instance_;
    }
    // Creates the instance when there is none; returns the live one otherwise.
    static T& Create() {
        if (!instance_) {
            instance_ = new T();
            SingletonRegistry::Add(&instance_, &Singleton::Dispose, typeid_name());
        }
        return *instance_;
    }
    static void Dispose() {
        T* old = instance_;
        if (!old) return;
        instance_ = nullptr;
        SingletonRegistry::Remove(&instance_);
        delete old;
    }
    static bool Exists() { return instance_ != nullptr; }
    static T* TryInstance() { return instance_; }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static const char* typeid_name() { return __PRETTY_FUNCTION__; }
    static inline T* instance_ = nullptr;
};

}  // namespace Engine
