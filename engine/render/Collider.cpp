/*
 * Maintains the list of enabled colliders through the enable and disable hooks, with the
 * destructor as the last chance to leave it, and turns a press into an event.
 */
#include "engine/render/Collider.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Collider*>& List() {
    static auto* list = new std::vector<Collider*>();
    return *list;
}

void Remove(Collider* c) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

}  // namespace

Collider::~Collider() { Remove(this); }

void Collider::OnEnable() {
    // Removed first, so enabling again moves the collider to the end without a duplicate.
    Remove(this);
    List().push_back(this);
}

void Collider::OnDisable() { Remove(this); }

const std::vector<Collider*>& Collider::Enabled() { return List(); }

bool Collider::Press() {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    onMouseDown.Invoke();
    return true;
}

void Collider::VisitProperties(PropertyVisitor& v) {
    v.Field("size", size_);
    v.Field("isTrigger", isTrigger_);
}

}  // namespace Engine
