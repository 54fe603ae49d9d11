#pragma once
// Settings shared by everything below an object: an alpha that multiplies theirs, whether its
// widgets react (interactable) and whether the pointer can hit them (blocksRaycasts). Groups
// combine with the groups above them unless ignoreParentGroups is set.
#include "engine/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Over the enabled groups at and above the object (up to one that ignores its parents).
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static float EffectiveAlpha(const GameObject* object);

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
