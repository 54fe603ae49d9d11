/*
 * Records where the children of an object stand and how large they are, as touch targets, then
 * reports and removes the object.
 */
#include "story/eds/EDSCallbackHelp.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Norvane {

void EDSCallbackHelp::VisitProperties(Engine::PropertyVisitor& v) { v.Field("helpBtn", helpBtn); }

void EDSCallbackHelp::Save() {
    touchStructs.clear();
    Engine::GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* child = self->GetChild(i);
        TouchStruct t;
        t.position = child->transform()->localPosition();
        // A child without a RectTransform is still listed, with the size a new TouchStruct has.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->transform())) t.size = rect->size();
        touchStructs.push_back(t);
    }
    if (callback) {
        // Calls a copy, so the callback may replace or clear the member while it runs.
        auto cb = callback;
        cb();
    }
    Engine::Destroy(self);
}

}  // namespace Norvane
