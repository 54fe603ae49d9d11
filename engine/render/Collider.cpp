#include "engine/render/Collider.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"

namespace Engine {

bool Collider::Press() {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    onMouseDown.Invoke();
    return true;
}

void Collider::VisitProperties(PropertyVisitor& v) { v.Field("size", size_); }

}  // namespace Engine
