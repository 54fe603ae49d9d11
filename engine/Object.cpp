/*
 * Gives each new object a slot in one process-wide table and takes the slot back on destruction,
 * so that a handle can be checked later. Freed indices are reused last in, first out, and the
 * generation raised at release tells the old holder from the new one.
 */
#include "engine/Object.h"

#include <vector>

namespace Engine {
namespace {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<ObjectSlot> slots{ObjectSlot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> free;
    std::uint32_t live = 0;
};

Registry& Table() {
    static Registry* table = new Registry();  // outlives every object, also at exit
    return *table;
}

}  // namespace

Object::Object() {
    Registry& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(ObjectSlot{});
    }
    t.slots[index].object = this;
    handle_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Registry& t = Table();
    ObjectSlot& s = t.slots[handle_.index];
    s.object = nullptr;
    // A wrap past 4294967295 restarts at 1, so a live handle never carries generation 0.
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(handle_.index);
    --t.live;
}

Object* Object::Resolve(ObjectHandle h) {
    if (h.index == 0) return nullptr;
    Registry& t = Table();
    if (h.index >= t.slots.size()) return nullptr;
    const ObjectSlot& s = t.slots[h.index];
    // A handle {5, 1} kept after its object was freed meets generation 2 here and gives null.
    return s.generation == h.generation ? s.object : nullptr;
}

std::uint32_t Object::LiveCount() { return Table().live; }

}  // namespace Engine
