#pragma once
// The trigger step of the physics stand-in: the runtime runs Step once a frame, after the
// services and before the updates, so what moved in the last frame is seen in this one. The
// rules of the events are the collider's (Collider.h). Every event of a step is found first and
// run afterwards, so listeners may move, disable or destroy colliders; what they change is seen
// in the next step. A step without colliders, or one in which nothing changed, allocates
// nothing.
#include "engine/Ref.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Collider;

class TriggerContacts {
public:
    TriggerContacts();

    void Step();
    // Pairs that overlapped at the last step.
    std::size_t pairCount() const { return previous_.size(); }

private:
    struct Pair {
        Ref<Collider> a, b;  // a has the lower handle
    };
    struct Event {
        Ref<Collider> a, b;
        bool enter = false;
    };
    static bool Less(const Pair& x, const Pair& y);
    void Collect();
    void Fire();

    std::vector<Pair> previous_, current_;
    std::vector<Event> events_;
};

}  // namespace Engine
