#pragma once
// Base of every component. A component lives on one GameObject, which owns it.
//
// Lifecycle, as the runtime drives it:
//   Awake       once, when the component first sits on an active-in-hierarchy object (at once
//               when added to an active object, otherwise when the object is first activated);
//               also for a disabled component.
//   OnEnable    each time it becomes active and enabled.
//   Start       once, before its first Update (a component added during an Update phase starts
//               in the next frame).
//   Update / LateUpdate   every frame while active and enabled (after Start).
//   OnDisable   each time it stops being active and enabled (disabled, object deactivated,
//               destroyed).
//   OnDestroy   once, when it is freed, if Awake ran.
//   OnApplicationPause(bool)  when the application goes to or comes back from the background.
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class PropertyVisitor;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroying() const override;

    template <class T> T* GetComponent() const;
    template <class T> T* AddComponent();
    template <class T> T* GetOrAddComponent();
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Template and copy values (see Properties.h). OnPropertiesChanged runs after a template or
    // a copy has written them.
    virtual void VisitProperties(PropertyVisitor& /*visitor*/) {}
    virtual void OnPropertiesChanged() {}

    // Routines hosted by this component (see Routine.h).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // False for components that never need the per-frame phases (Transform).
    virtual bool WantsFrameUpdates() const { return true; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;
    friend void Destroy(Object*);

    void RefreshState();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;   // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;  // Destroy called, freed at the end of the frame
    bool tornDown_ = false;    // OnDisable/OnDestroy done
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);  // slot in the runtime's update list
};

}  // namespace Engine

#include "engine/GameObject.h"
