/*
 * Finds the collider pairs that overlap with a trigger on at least one side, compares them with
 * the pairs of the step before, and tells both colliders when an overlap begins or ends. Step
 * drives the rest: Collect fills current_, one walk over the two sorted lists fills events_, the
 * swap turns current_ into previous_, and Fire runs the listeners last.
 */
#include "engine/render/TriggerContacts.h"

#include "engine/render/Collider.h"
#include "engine/render/Physics.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::size_t kReserved = 32;

// Index in the high half, generation in the low: index 2, generation 5 gives 0x200000005. The same
// index with another generation is another key.
std::uint64_t Key(ObjectHandle h) { return (std::uint64_t(h.index) << 32) | h.generation; }

bool Takes(const Collider* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); }

}  // namespace

TriggerContacts::TriggerContacts() {
    previous_.reserve(kReserved);
    current_.reserve(kReserved);
    events_.reserve(kReserved);
}

bool TriggerContacts::Less(const Pair& x, const Pair& y) {
    const std::uint64_t xa = Key(x.a.handle()), ya = Key(y.a.handle());
    if (xa != ya) return xa < ya;
    return Key(x.b.handle()) < Key(y.b.handle());
}

void TriggerContacts::Step() {
    // Pairs left in previous_ still need their exit events, even when no collider is enabled any
    // more.
    if (Collider::Enabled().empty() && previous_.empty()) return;
    Collect();
    events_.clear();
    // Both lists are sorted: one walk finds the pairs that are new and those that are gone.
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        // The end tests come before the reads they guard. With previous P, Q and current Q, R this
        // yields exit P, nothing for Q, enter R.
        if (j == current_.size() || (i < previous_.size() && Less(previous_[i], current_[j]))) {
            events_.push_back({previous_[i].a, previous_[i].b, false});
            ++i;
        } else if (i == previous_.size() || Less(current_[j], previous_[i])) {
            events_.push_back({current_[j].a, current_[j].b, true});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
    if (!events_.empty()) Fire();
}

void TriggerContacts::Collect() {
    current_.clear();
    const std::vector<Collider*>& colliders = Collider::Enabled();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* a = colliders[i];
        if (!Takes(a)) continue;
        for (std::size_t k = i + 1; k < colliders.size(); ++k) {
            Collider* b = colliders[k];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (!Takes(b) || !Physics::Overlap(*a, *b)) continue;
            // Lower key first, so a pair compares equal between steps whatever the order of
            // Enabled().
            if (Key(b->handle()) < Key(a->handle())) current_.push_back({b, a});
            else current_.push_back({a, b});
        }
    }
    std::sort(current_.begin(), current_.end(), &TriggerContacts::Less);
}

void TriggerContacts::Fire() {
    // Each side is looked up again before it is told: a listener may free a collider.
    for (const Event& e : events_) {
        if (e.enter) {
            if (Collider* a = e.a.Get(); a && e.b.Get()) a->onTriggerEnter.Invoke(e.b.Get());
            if (Collider* b = e.b.Get(); b && e.a.Get()) b->onTriggerEnter.Invoke(e.a.Get());
        } else {
            // The other collider may be gone by now; the survivor is still told, with whatever
            // Get() returns.
            if (Collider* a = e.a.Get()) a->onTriggerExit.Invoke(e.b.Get());
            if (Collider* b = e.b.Get()) b->onTriggerExit.Invoke(e.a.Get());
        }
    }
}

}  // namespace Engine
