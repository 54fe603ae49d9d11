#pragma once
// Makes its toggles exclusive: at most one is on, and exactly one unless allowSwitchOff.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    // Turns every toggle off (allowed whatever allowSwitchOff says).
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff off and none on, turns the first on; with several on, keeps the first.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }
    bool WantsFrameUpdates() const override { return true; }

private:
    void Prune();
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
