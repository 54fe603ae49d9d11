#pragma once
// Ref<T>: a weak handle to a GameObject or a component of any type. It reads null once the target
// has been destroyed (at the end of the frame in which Destroy was called), so code holding a
// Ref never touches freed memory:
//
//   Ref<MailPanel> panel = this;          // from any T*
//   ...later, maybe after the panel closed...
//   if (auto* p = panel.Get()) p->Refresh();
#include "engine/Object.h"

#include <type_traits>

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Object*>(target)->handle();
    }
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the target is alive and not on its way out (Destroy called this frame).
    bool IsAlive() const {
        T* p = Get();
        return p && !static_cast<const Object*>(p)->IsDestroying();
    }

    ObjectHandle handle() const { return handle_; }
    void Reset() { handle_ = {}; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }

    // A Ref made from a handle of an object known to be a T.
    static Ref FromHandle(ObjectHandle h) {
        Ref r;
        r.handle_ = h;
        return r;
    }

private:
    ObjectHandle handle_;
};

using ObjectRef = Ref<Object>;

}  // namespace Engine
