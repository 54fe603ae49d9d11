#pragma once
// Base of everything that lives in the object tree (GameObject and every Component).
//
// Each object holds a slot in one process-wide table: the slot index and a generation that is
// bumped when the object is freed. An ObjectHandle (index, generation) therefore stops resolving
// the moment its object is gone, and a slot reused by a later object never answers for the old
// one. Ref<T> is the typed form of the handle.
#include <cstdint>

namespace Engine {

struct ObjectHandle {
    std::uint32_t index = 0;       // 0 is never a live object
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr bool empty() const { return index == 0; }
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    std::uint32_t instanceId() const { return handle_.index; }

    // The live object behind a handle, or nullptr once it has been freed.
    static Object* Resolve(ObjectHandle h);
    // Number of live objects (for tests and diagnostics).
    static std::uint32_t LiveCount();

    // True from Destroy() until the object is freed at the end of the frame (for a GameObject,
    // also when an ancestor is being destroyed).
    virtual bool IsDestroying() const = 0;

protected:
    Object();

private:
    ObjectHandle handle_;
};

// Destroys an object (GameObject or Component) at the end of the current frame; its Refs read
// null from then on. Calling it twice, or on nullptr, does nothing.
void Destroy(Object* object);

}  // namespace Engine
