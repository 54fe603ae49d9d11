/*
 * Shows the table name of one item in a text part; Init can run before Awake.
 */
#include "storymodes/deepdiving/DeepDivingSettlementTopicView.h"

#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "ui/widgets/RewardItem.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DeepDivingSettlementTopicView::Awake() { topic = PanelParts::Get<Engine::Text>(gameObject(), "topic"); }

void DeepDivingSettlementTopicView::Init(const RewardItem& item) {
    // Init may come before Awake has looked the text up, so it does so itself.
    if (!topic) Awake();
    const Item* row = ItemModel::Instance().GetItemById(item.item_id);
    topic->SetText(row ? row->name : std::string());
}

}  // namespace Norvane
