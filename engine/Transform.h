#pragma once
// Position, rotation and scale of an object, relative to its parent, and the object's place in
// the tree. Every GameObject has exactly one Transform; the hierarchy itself lives on the
// GameObjects, and these are the usual views of it.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstddef>
#include <string_view>

namespace Engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;

    Transform* parent() const;
    // Re-parents the object (nullptr: a root of its scene). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are. Refused (logged)
    // when the new parent is the object itself or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    // A descendant by name ("a") or by path of names ("a/b/c"), inactive ones included.
    Transform* Find(std::string_view path) const;

    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    bool WantsFrameUpdates() const override { return false; }
    // Called by SetParent just before and just after the parent changes (a UI rectangle keeps
    // its anchored values across a move that keeps local values).
    virtual void OnBeforeParentChange() {}
    virtual void OnAfterParentChange(bool /*worldPositionStays*/) {}
    // Called by SetSiblingIndex after the object has moved among its siblings.
    virtual void OnSiblingIndexChanged() {}

private:
    friend class GameObject;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace Engine
