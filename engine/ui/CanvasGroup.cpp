/*
 * Combines the enabled groups on an object and its ancestors into one answer. ForGroups walks
 * upward and hands each group to a callback, which the three static queries supply.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Properties.h"

namespace Engine {
namespace {
template <class F>
void ForGroups(const GameObject* object, F&& fn) {
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            // Only noted here, so the remaining groups on this same object still count before the
            // parents are left out.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    // The assignment is also the return value: the first false is kept in ok and ends the walk.
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        // Alpha 0.5 on the object and 0.5 on its parent give 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

void CanvasGroup::VisitProperties(PropertyVisitor& v) {
    v.Field("alpha", alpha_);
    v.Field("interactable", interactable_);
    v.Field("blocksRaycasts", blocksRaycasts_);
    v.Field("ignoreParentGroups", ignoreParentGroups_);
    if (v.reading()) SetAlpha(alpha_);
}

}  // namespace Engine
