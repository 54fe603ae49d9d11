#pragma once
// A list of reward items over a mask, for screen templates that embed it at the end of a
// dialogue (no code of the player opens it). InitUI fills one row per item from the row template
// (the bag's cell) and a tap on the mask hides the view.
//
// Template values (paths below this object): "mask" (a button over the view), "rewardContent"
// (the rows' container), "bagItem" (the row template, a BagPanelBagItem kept outside the
// container).
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class BagPanelBagItem;

class StandingPicDialogEndingRewardView : public UIElement {
public:
    static constexpr const char* kTypeName = "StandingPicDialogEndingRewardView";

    Engine::Ref<Engine::Button> mask;
    Engine::Ref<Engine::Transform> rewardContent;
    Engine::Ref<BagPanelBagItem> bagItem;

    // Rows for the items (none: no rows), each a copy of bagItem filled as the bag's cell.
    void InitUI(const std::vector<std::shared_ptr<SprotoType::ItemData>>& infos);
    void Clear();
    std::string ComponentName() const override { return kTypeName; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string maskPath_ = "mask", contentPath_ = "rewardContent", itemPath_ = "bagItem";
};

}  // namespace Norvane
