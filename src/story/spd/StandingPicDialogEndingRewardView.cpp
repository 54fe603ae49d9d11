/*
 * Builds a list of reward rows by copying a template cell, and hides itself when the mask is
 * tapped. Awake resolves the template paths into references that InitUI then works from, so InitUI
 * has to come after Awake. It can be called again, because it empties the container first.
 */
#include "story/spd/StandingPicDialogEndingRewardView.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "items/store/BagPanelBagItem.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void StandingPicDialogEndingRewardView::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("mask", maskPath_);
    visitor.Field("rewardContent", contentPath_);
    visitor.Field("bagItem", itemPath_);
}

void StandingPicDialogEndingRewardView::Awake() {
    UIElement::Awake();
    Engine::GameObject* root = gameObject();
    mask = PanelParts::Get<Engine::Button>(root, maskPath_);
    rewardContent = PanelParts::Get<Engine::Transform>(root, contentPath_);
    bagItem = PanelParts::Get<BagPanelBagItem>(root, itemPath_);
}

void StandingPicDialogEndingRewardView::InitUI(const std::vector<std::shared_ptr<SprotoType::ItemData>>& infos) {
    Engine::Transform* content = rewardContent.Get();
    BagPanelBagItem* row = bagItem.Get();
    if (content) UIChildren::ClearChilds(content);
    if (content && row) {
        for (const auto& item : infos) {
            // Null entries are skipped, so there can be fewer rows than entries.
            if (!item) continue;
            Engine::GameObject* clone = Engine::Instantiate(*row->gameObject(), content->gameObject());
            clone->SetActive(true);
            if (auto* cell = clone->GetComponent<BagPanelBagItem>()) cell->InitUI(item, false, false);
        }
    }
    // The handler keeps a Ref instead of the raw pointer, so a tap after the view is gone finds
    // null and does nothing.
    Engine::Ref<StandingPicDialogEndingRewardView> self(this);
    UIInput::AddOnClickEvent(mask.Get(), this, [self] {
        if (StandingPicDialogEndingRewardView* view = self.Get()) view->gameObject()->SetActive(false);
    });
}

// Drops the references only; rows already built stay in the container.
void StandingPicDialogEndingRewardView::Clear() {
    mask = nullptr;
    rewardContent = nullptr;
    bagItem = nullptr;
}

}  // namespace Norvane
