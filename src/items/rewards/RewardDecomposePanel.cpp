/*
 * Shows which rewards were converted and what they became. InitUI writes one text line per
 * converted id, then merges the received items and gives each distinct id one cell. The data is
 * read only while the panel is being set up; after that the one action left is the tap on the
 * cover that closes it. RewardPanel opens this screen and waits until it is no longer shown before
 * it goes on.
 */
#include "items/rewards/RewardDecomposePanel.h"

#include "items/rewards/RewardItemView.h"
#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <limits>

namespace Norvane {

void RewardDecomposePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Builds new records, so the caller's items are never changed. Items 5 x3, 7 x1 and 5 x2 become 5
// x5 and 7 x1. The uid is that of the first record of its id, null records are skipped, and an
// empty list gives an empty result.
std::vector<std::shared_ptr<SprotoType::ItemData>> RewardDecomposePanel::Merge(
    const std::vector<std::shared_ptr<SprotoType::ItemData>>& items) {
    std::vector<std::shared_ptr<SprotoType::ItemData>> merged;
    for (const auto& item : items) {
        if (!item) continue;
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const auto& m) { return m->item_id() == item->item_id(); });
        if (same == merged.end()) {
            auto entry = std::make_shared<SprotoType::ItemData>();
            entry->set_item_uid(item->item_uid());
            entry->set_item_id(item->item_id());
            entry->set_count(item->count());
            merged.push_back(std::move(entry));
            continue;
        }
        // Added in 64 bits and then clamped, because the record's count is 32-bit: 2147483647 plus
        // 1 stays 2147483647 and does not wrap to a negative count.
        const long long sum = static_cast<long long>((*same)->count()) + item->count();
        (*same)->set_count(static_cast<std::int32_t>(
            std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    }
    return merged;
}

void RewardDecomposePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RewardDecomposePanelData>(data);
    Engine::GameObject* go = gameObject();
    cover = PanelParts::Get<Engine::Button>(go, "cover");
    decomposed_item_temple = PanelParts::Get<Engine::Text>(go, "decomposedList/decomposed_item_temple");
    reward_temple = PanelParts::Get<RewardItemView>(go, "rewardList/reward_temple");

    UIBlur::GenerateBlurBackground(cover, true);
    // The fill callback holds a reference to this list, and the next one to merged, so both must
    // live until their FillGroupView call returns.
    const std::vector<int>& ids = mData->decomposed_ids;
    UIRows::FillGroupView<Engine::Text>(decomposed_item_temple, static_cast<int>(ids.size()),
                                            [&ids](int i, Engine::Text* line) {
                                                const Item* row = ItemExtension::FindRow(ids[static_cast<std::size_t>(i)]);
                                                // An id without a row still takes its line, left
                                                // blank, so the lines keep matching decomposed_ids
                                                // by position.
                                                line->SetText(row ? row->name : std::string());
                                            });
    const auto merged = Merge(mData->items);
    UIRows::FillGroupView<RewardItemView>(reward_temple, static_cast<int>(merged.size()),
                                              [&merged](int i, RewardItemView* cell) {
                                                  cell->Init(merged[static_cast<std::size_t>(i)]);
                                              });
}

void RewardDecomposePanel::RegisterUIEvent() { UIInput::AddOnClickEvent(cover, this, [this] { OncoverClick(); }); }

void RewardDecomposePanel::OnShow(const UIDataPtr& data) { UIPanel::OnShow(data); }

void RewardDecomposePanel::OncoverClick() { CloseSelf(true); }

void RewardDecomposePanel::ClearUIComponents() {
    cover = nullptr;
    decomposed_item_temple = nullptr;
    reward_temple = nullptr;
}

NORVANE_REGISTER_PANEL(RewardDecomposePanel)

}  // namespace Norvane
