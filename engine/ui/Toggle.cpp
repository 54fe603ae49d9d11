/*
 * Decides a toggle's value in one place and keeps its group exclusive. Clicks, submits and setters
 * lead to Set, which lets the group veto a switch-off, stores the value, has the group turn the
 * others off, and then updates the graphic and runs the listeners. The group holds Refs that can
 * go null, filled by SetGroup and OnEnable and emptied by OnDisable, so its rules cover the
 * registered toggles.
 */
#include "engine/ui/Toggle.h"

#include "engine/Properties.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace Engine {

ToggleGroup* Toggle::group() const { return group_.Get(); }
Graphic* Toggle::graphic() const { return graphic_.Get(); }

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    // A toggle that is not active only remembers its group here; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    bool next = on;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last one on stays on unless the group allows none.
        if (!next && !g->allowSwitchOff()) {
            // This toggle is still on at this point and so is in the list. If A alone is on, no
            // other is found, next goes back to true and the call ends below without an event.
            auto on_ = g->ActiveToggles();
            bool othersOn = std::any_of(on_.begin(), on_.end(), [this](Toggle* t) { return t != this; });
            if (!othersOn) next = true;
        }
    }
    if (next == isOn_) return;
    isOn_ = next;
    // Turning the others off runs their listeners, which may destroy this toggle; the Ref shows
    // whether members may still be touched.
    Ref<Toggle> self = this;
    if (isOn_ && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (!self) return;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::Flip() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) Flip();
}
void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // Enabling is silent: the others go off without their listeners running.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::VisitProperties(PropertyVisitor& v) {
    VisitSelectable(v);
    v.Field("isOn", isOn_);
}

// Only the graphic is brought in line here; neither the group nor the listeners are told.
void Toggle::OnPropertiesChanged() { ShowGraphic(); }

// ---- group ----

void ToggleGroup::Prune() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.Get(); });
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    Prune();
    Ref<Toggle> r = t;
    // SetGroup and OnEnable can both register the same toggle, so a second entry is refused.
    if (t && std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    Ref<Toggle> r = t;
    std::erase(toggles_, r);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn()) continue;
        // Off directly: the group rule is what this call enforces.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Set would otherwise turn the last toggle on again.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    // "First" means first registered, since toggles() keeps that order.
    auto all = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::VisitProperties(PropertyVisitor& v) { v.Field("allowSwitchOff", allowSwitchOff_); }

}  // namespace Engine
