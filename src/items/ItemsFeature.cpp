/*
 * Connects the items code to the rest of the program through ports, panels and component types.
 * Install declares the ports it uses, registers the item service, links the screens and cells, and
 * ends with InstallEntries, which provides the small adapters that other layers call. The adapters
 * hold no state: those about the bag look up ItemProxy on each call, so they follow the store
 * registered at that moment, and without one they answer zero or nothing, or drop the operations.
 */
#include "items/ItemsFeature.h"

#include "account/BagOperations.h"
#include "items/ArticleRecordIds.h"

#include "items/rewards/ChooseRewardItem.h"
#include "items/rewards/RewardChoosePanel.h"
#include "items/rewards/RewardDecomposePanel.h"
#include "items/rewards/RewardItemView.h"
#include "items/rewards/RewardPanel.h"
#include "items/store/BagItemDetailPanel.h"
#include "items/store/BagItemView.h"
#include "items/store/BagPanel.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/BagPanelBagItemDetailView.h"
#include "items/store/ItemDetailItem.h"
#include "items/store/ItemInfoDetail.h"
#include "items/store/ItemInfoPanel.h"
#include "items/store/ItemProxy.h"
#include "items/store/ItemsTitleItem.h"
#include "items/store/ShowItemInfo.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "mail/MailItemCells.h"
#include "mainscreen/MainScreenEntries.h"
#include "player/ItemFacts.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/RewardDisplay.h"
#include "ui/widgets/ItemDataView.h"
#include "items/followups/ItemFollowUps.h"

#include <algorithm>
#include <limits>

namespace Norvane {
namespace {

// The count is cut to the int range before the cast, so a huge reward does not wrap to a wrong or
// negative number: 3000000000 becomes 2147483647.
DialogItem ToDialogItem(const RewardItem& item) {
    const long long count = std::clamp<long long>(item.count, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max());
    return DialogItem{item.item_uid, item.item_id, static_cast<int>(count), item.decompose};
}

void InstallEntries() {
    struct Rewards final : RewardDisplay {
        void ShowToast(const RewardItem& item) override { MessageTips::Show(ToDialogItem(item)); }
        void ShowBox(const std::vector<RewardItem>& items) override {
            std::vector<DialogItem> shown;
            shown.reserve(items.size());
            for (const RewardItem& item : items) shown.push_back(ToDialogItem(item));
            // The converted list is moved into the box, and the callback is empty because nothing
            // follows from the button pressed.
            MessageBox::ShowReward("", "", std::move(shown), [](MsgBoxBtnType) {});
        }
        std::optional<RewardItemRow> Row(int itemId) override {
            // Three fields are copied out, so the caller holds no pointer into the table; an id
            // without a row gives nullopt, not a row of zeros.
            if (const Item* row = ItemModel::Instance().GetItemByIdFast(itemId))
                return RewardItemRow{row->type, row->subtype, row->effect_1};
            return std::nullopt;
        }
    };
    Ports::Provide<RewardDisplay>("items", std::make_shared<Rewards>());
    struct BagCounts final : ItemFacts {
        // The total over the entries of that item, unlike BagItemCount below: with entries of 2
        // and 3 this answers 5 and BagItemCount answers 2.
        int Count(int itemId) override {
            const ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
            return store ? store->GetItemCount(itemId) : 0;
        }
    };
    Ports::Provide<ItemFacts>("items", std::make_shared<BagCounts>());
    // The gift code's reply carries item operations for the bag.
    struct GiftCodeOps final : BagOperations {
        void Apply(const ItemProxy::Ops& ops) override {
            if (ItemProxy* store = ProxyManager::GetProxy<ItemProxy>()) store->ItemOp(ops);
        }
    };
    Ports::Provide<BagOperations>("items", std::make_shared<GiftCodeOps>());
    // The mail's item cells are bag cells; its counts are those of the bag's first entry.
    struct MailCells final : MailItemCells {
        void ShowItemCell(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView,
                          bool fromBag) override {
            if (!cell) return;
            // The cell takes a shared pointer while the caller only lends a reference, so it gets
            // its own copy and does not depend on how long the caller's item lives.
            auto shown = std::make_shared<SprotoType::ItemData>(item);
            // A cell that already has the component is filled again, so showing items in a reused
            // cell does not stack components.
            cell->GetOrAddComponent<BagPanelBagItem>()->InitUI(std::move(shown), isDetailView, fromBag);
        }
        std::optional<std::int64_t> BagItemCount(int itemId) override {
            const ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
            const auto entry = store ? store->GetItemData(itemId) : nullptr;
            // No entry gives nullopt, which the mail can tell apart from an entry whose count is
            // 0.
            if (!entry) return std::nullopt;
            return entry->count();
        }
    };
    Ports::Provide<MailItemCells>("items", std::make_shared<MailCells>());
}

}  // namespace

void ItemsFeature::Install() {
    Ports::Use<ArticleRecordIds>("items");
    // The later features' screens the bag and the reward box lead to.
    Ports::Use<OpenCardUnlocked>("items");
    Ports::Use<OpenDreamCardReceived>("items");
    Ports::Use<OpenComposedCards>("items");
    Ports::Use<OpenItemPicture>("items");
    Ports::Use<OpenGiftPoints>("items");
    Ports::Use<OpenSecretArticle>("items");
    ProxyManager::RegisterService<ItemProxy>(ItemProxy::Name);
    NORVANE_LINK_PANEL(BagPanel);
    Ports::ProvideEntry<OpenBag>("items", [](const OpenBag&) { UIMgr::OpenPanel<BagPanel>(UILevel::Level1, {}, {}, {}, true); });
    NORVANE_LINK_PANEL(BagItemDetailPanel);
    NORVANE_LINK_PANEL(ItemInfoPanel);
    NORVANE_LINK_PANEL(RewardPanel);
    Ports::ProvideEntry<OpenRewardBox>("items", [](const OpenRewardBox& a) {
        // The request's data goes straight to the panel. The opened callback is optional and runs
        // once OpenPanel has returned, which is how the requester gets hold of the box.
        RewardPanel* box = UIMgr::OpenPanel<RewardPanel>(UILevel::AlwayTop, a.data, false);
        if (a.opened) a.opened(box);
    });
    NORVANE_LINK_PANEL(RewardChoosePanel);
    NORVANE_LINK_PANEL(RewardDecomposePanel);
    // Registered under a literal name, while the types below bring their own TypeName.
    // AddIfMissing leaves a name that is already taken alone, so a repeated Install is harmless
    // here.
    Engine::ComponentTypes::AddIfMissing<MultiDataItem>("MultiDataItem");
    Engine::ComponentTypes::AddIfMissing<BagPanelBagItem>(BagPanelBagItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<BagItemView>(BagItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ItemsTitleItem>(ItemsTitleItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<BagPanelBagItemDetailView>(BagPanelBagItemDetailView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ItemDetailItem>(ItemDetailItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<ItemInfoDetail>(ItemInfoDetail::TypeName);
    Engine::ComponentTypes::AddIfMissing<ShowItemInfo>(ShowItemInfo::TypeName);
    Engine::ComponentTypes::AddIfMissing<RewardItemView>(RewardItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ChooseRewardItem>(ChooseRewardItem::TypeName);
    InstallEntries();
}

}  // namespace Norvane
