/*
 * Computes world placement from local values and edits the object tree. Only local position,
 * rotation and scale are stored; world values are worked out on each call by recursing through the
 * parents, so nothing has to be refreshed when an ancestor moves. The tree is held by the
 * GameObjects and the Scene, whose child and root lists own the objects, and SetParent and
 * SetSiblingIndex change those lists directly.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {
namespace {
// A zero scale cannot be undone, so that axis becomes 0 instead of infinite or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// The local offset is scaled, then rotated, then added to the parent's position. With an unrotated
// parent at (10, 0, 0) and scale 2, local (1, 0, 0) is world (12, 0, 0).
Vector3 Transform::position() const {
    const GameObject* p = gameObject()->parent();
    if (!p) return localPosition_;
    const Transform* pt = p->transform();
    return pt->position() + pt->rotation() * Vector3::Scale(pt->lossyScale(), localPosition_);
}

// Undoes position() in reverse order: subtract, rotate back, divide by the scale.
void Transform::SetPosition(Vector3 world) {
    const GameObject* p = gameObject()->parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    const Transform* pt = p->transform();
    Vector3 local = Quaternion::Inverse(pt->rotation()) * (world - pt->position());
    Vector3 s = pt->lossyScale();
    localPosition_ = {SafeDiv(local.x, s.x), SafeDiv(local.y, s.y), SafeDiv(local.z, s.z)};
}

Quaternion Transform::rotation() const {
    const GameObject* p = gameObject()->parent();
    return p ? p->transform()->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const GameObject* p = gameObject()->parent();
    localRotation_ = p ? Quaternion::Inverse(p->transform()->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    const GameObject* p = gameObject()->parent();
    return p ? Vector3::Scale(p->transform()->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    GameObject* o = gameObject();
    while (o->parent()) o = o->parent();
    return o->transform();
}

// The object itself counts as a match, which is how SetParent also refuses making an object its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (o == ancestor->gameObject()) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return;
    if (target && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of itself or of its descendant '{}'", self->name(),
                   target->name());
        return;
    }
    // World values depend on the parent chain, so they must be read before the object is detached.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = self->scene();

    OnBeforeParentChange();
    // Ownership is held in owned until it is pushed into the new list; on null nothing was
    // detached and the move ends here.
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    if (!owned) return;
    if (target) {
        self->parent_ = target;
        target->children_.push_back(std::move(owned));
    } else {
        self->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetRotation(worldRot);
        Vector3 ps = target ? target->transform()->lossyScale() : Vector3::one();
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    OnAfterParentChange(worldPositionStays);
    // A root has no parent that could be inactive, hence true.
    self->PropagateActive(target ? target->activeInHierarchy() : true);
}

std::size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

// At each level the first child with the name is taken, with no return to try a namesake. "a/"
// finds a, but "/a" and "a//b" give null.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* at = gameObject();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (std::size_t i = 0; i < at->childCount(); ++i) {
            if (at->GetChild(i)->name() == part) {
                next = at->GetChild(i);
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at->transform();
}

std::size_t Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    const auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == self) return i;
    return 0;
}

// An index past the end means last. Moving A from 0 to 2 in [A, B, C, D] gives [B, C, A, D]; the
// others keep their order. The hook runs only when the place changed.
void Transform::SetSiblingIndex(std::size_t index) {
    GameObject* self = gameObject();
    auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    std::size_t from = GetSiblingIndex();
    if (list.empty()) return;
    std::size_t to = std::min(index, list.size() - 1);
    if (from == to) return;
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    const auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    SetSiblingIndex(list.size() - 1);
}

}  // namespace Engine
