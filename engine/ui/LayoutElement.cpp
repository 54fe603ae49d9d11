/*
 * Answers how big an object wants to be by asking its components, and marks the layout when
 * hand-set sizes change. The three size getters differ only in the value they hand to Query, which
 * picks one answer among the enabled ILayoutElement components. Layout groups use these functions
 * to measure their children.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void LayoutElement::VisitProperties(PropertyVisitor& v) {
    v.Field("minWidth", minWidth_);
    v.Field("minHeight", minHeight_);
    v.Field("preferredWidth", preferredWidth_);
    v.Field("preferredHeight", preferredHeight_);
    v.Field("flexibleWidth", flexibleWidth_);
    v.Field("flexibleHeight", flexibleHeight_);
    v.Field("layoutPriority", layoutPriority_);
    v.Field("ignoreLayout", ignoreLayout_);
}

// Also reached from the setters in the header, which call it only when a value really changed.
void LayoutElement::OnPropertiesChanged() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLeaving(gameObject()); }

namespace LayoutUtility {
namespace {
template <class Get>
float Query(const RectTransform& rect, Get get) {
    const GameObject* go = rect.gameObject();
    if (!go) return 0;
    int bestPriority = -1000000;
    float best = 0;
    bool found = false;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        // A cross-cast, since ILayoutElement is not a Component; it gives null for components
        // without layout sizes.
        auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e || !c->enabled()) continue;
        float v = get(*e);
        // A value not given is skipped before priorities are compared, so it cannot hide a lower
        // one: a LayoutElement at priority 1 with width -1 leaves an image at priority 0 to answer
        // 64.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (!found || p > bestPriority) {
            bestPriority = p;
            best = v;
            found = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return found ? best : 0;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}
float GetPreferredSize(const RectTransform& rect, int axis) {
    float pref =
        Query(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
    // With min 80 and preferred 50 the result is 80, so callers can rely on preferred being no
    // less than min.
    return std::max(GetMinSize(rect, axis), pref);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}
bool TakesPartInLayout(const RectTransform& rect) {
    const GameObject* go = rect.gameObject();
    if (!go || !go->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        auto* le = dynamic_cast<const LayoutElement*>(go->GetComponentAt(i));
        // One enabled element that ignores layout is enough, whatever its priority.
        if (le && le->enabled() && le->ignoreLayout()) return false;
    }
    return true;
}
}  // namespace LayoutUtility

}  // namespace Engine
