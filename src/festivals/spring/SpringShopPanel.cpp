/*
 * Sorts the festival's goods into five groups and draws them with the common shop's cells. InitUI
 * binds the parts, stores any goods passed in with the proxy and draws once; the player and goods
 * events then lead back to UpdateInfo. Each redraw reads the proxy's record afresh, so the panel
 * keeps no goods list of its own. A tapped cell opens the detail with that entry's state and table
 * row.
 */
#include "festivals/spring/SpringShopPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "festivals/spring/SpringShopDetailPanel.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "shop/PriceTagView.h"
#include "shop/StoreGoodsView.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <utility>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringShopPanel)

namespace {

constexpr int kLimited = 5;  // goods kind shown as items in the limited group
constexpr Engine::Color kCardPriceColor = Rgb8(255, 255, 255);



// Switches the template's parent, and so everything in the group, not just the template. A missing
// template or parent is ignored.
void SetGroupShown(StoreGoodsView* templ, bool shown) {
    if (templ && templ->transform()->parent()) templ->transform()->parent()->gameObject()->SetActive(shown);
}

}  // namespace

void SpringShopPanel::InitUI(const UIDataPtr& data) {
    // The base runs first, as it sets up the shared frame that this panel adds its own parts to.
    ActivityShopPanel::InitUI(data);
    diamond = PanelParts::Get<Engine::Button>(this, "diamond");
    gold = PanelParts::Get<Engine::Button>(this, "gold");
    cracker = PanelParts::Get<Engine::Button>(this, "cracker");
    gold_num = PanelParts::Get<Engine::Text>(this, "gold/gold_num");
    cracker_num = PanelParts::Get<Engine::Text>(this, "cracker/cracker_num");
    activity_tag = PanelParts::Get<Engine::RectTransform>(this, "pages/activity_tag");
    activity_temple = PanelParts::Get<StoreGoodsView>(this, "pages/activity_tag/limits/activity_temple", PanelParts::kHidden);
    fashion_content = PanelParts::Get<Engine::GameObject>(this, "pages/fashion_tag");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());
    // The proxy must be set before UpdateInfo, which without it would draw every group empty.
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    auto own = UIData::As<SpringShopPanelData>(data);
    // Goods passed in are written to the proxy's record before the first draw, because UpdateInfo
    // reads only from there. When none are passed, the record keeps what it holds.
    if (own && own->activityGoods && proxy && proxy->GetSpringData()) proxy->GetSpringData()->set_goods_data(own->activityGoods);
    UpdateInfo();
    if (TableGroup* group = tags.Get()) {
        // The tab callback can outlive the panel, so it goes through a reference and does nothing
        // once the panel is gone.
        Engine::Ref<SpringShopPanel> self(this);
        group->InitChild(0, [self](int index) {
            if (SpringShopPanel* p = self.Get()) p->OnTableClick(index);
        });
        group->OnTableClick(0);
    }
    // Comes after UpdateInfo because the layout depends on the filled cells and on which groups
    // are shown.
    if (Engine::GameObject* root = fashion_content.Get()) UIChildren::FixLayoutGroup(root);
}

void SpringShopPanel::RegisterUIEvent() {
    ActivityShopPanel::RegisterUIEvent();
    for (Engine::Button* b : {diamond.Get(), gold.Get(), cracker.Get()}) UIInput::AddOnClickEvent(b, this, [] {});
    subscriptions_.Listen<&SpringShopPanel::OnDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&SpringShopPanel::OnDataUpdate>(GameSystemEvents::OnSpringGoodsDataUpdate, this);
}

void SpringShopPanel::OnTableClick(int) {}

void SpringShopPanel::OnDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// Rebuilds all five groups from scratch. Without a proxy, a record or goods the lists stay empty,
// and the outfit groups are hidden.
void SpringShopPanel::UpdateInfo() {
    const SprotoType::ActivityNewYearData* record = proxy ? proxy->GetSpringData().get() : nullptr;
    std::vector<GoodsEntry> items, cards, suits, others, limits;
    if (record && record->goods_data())
        for (const auto& [id, entry] : *record->goods_data()) {
            // The row is found by the entry's own goods id, not the map key. A null entry, or
            // goods without a table row, is skipped.
            const ActivityGoods* row = entry ? ActivityGoodsModel::Instance().GetActivityGoodsById(static_cast<int>(entry->goods_id())) : nullptr;
            if (!row) continue;
            switch (row->type) {
                case ActivityGoods::kItem: items.emplace_back(entry, row); break;
                case ActivityGoods::kCard: cards.emplace_back(entry, row); break;
                case ActivityGoods::kSuit: suits.emplace_back(entry, row); break;
                case ActivityGoods::kOutfit: others.emplace_back(entry, row); break;
                case kLimited: limits.emplace_back(entry, row); break;
                default: break;  // other kinds are not sold here
            }
        }
    // Lower sort values come first, and equal ones keep the map's order. Goods with sorts 2, 1, 2
    // become 1, 2, 2, with the two 2s in the order they were read, so ties do not change places
    // between redraws.
    for (auto* group : {&items, &cards, &suits, &others, &limits})
        std::stable_sort(group->begin(), group->end(), [](const GoodsEntry& a, const GoodsEntry& b) { return a.second->sort < b.second->sort; });

    const int eventId = activityId;
    // Passes on both the goods state and its table row, and opens the spring detail on the common
    // detail's template.
    auto open = [](const GoodsEntry& entry) {
        auto detail = std::make_shared<SpringShopDetailPanelData>();
        detail->activityId = ActivityProxy::kSpringFestival;
        detail->info = entry.first;
        detail->data = entry.second;
        UIMgr::OpenPanel<SpringShopDetailPanel>(UILevel::Level2, detail, {}, ActivityShopDetailPanel::kTemplate);
    };
    // Called for empty groups too, so a redraw hands every template its present goods and not only
    // those that have some.
    auto fill = [&](StoreGoodsView* templ, const std::vector<GoodsEntry>& group, int type) {
        FillGoods(templ, group, type, eventId, kCardPriceColor, open);
    };
    fill(item_temple.Get(), items, ActivityGoods::kItem);
    fill(card_temple.Get(), cards, ActivityGoods::kCard);
    fill(suit_temple.Get(), suits, ActivityGoods::kSuit);
    // Set in both directions on each redraw, so a group hidden while empty comes back when goods
    // arrive.
    SetGroupShown(suit_temple.Get(), !suits.empty());
    fill(other_temple.Get(), others, ActivityGoods::kOutfit);
    SetGroupShown(other_temple.Get(), !others.empty());
    // Limited goods have their own kind in the table but are filled as items, so they use the item
    // form of the cell.
    fill(activity_temple.Get(), limits, ActivityGoods::kItem);
}

StoreGoodsView* SpringShopPanel::itemTemplate() const { return item_temple.Get(); }
StoreGoodsView* SpringShopPanel::cardTemplate() const { return card_temple.Get(); }
StoreGoodsView* SpringShopPanel::suitTemplate() const { return suit_temple.Get(); }
StoreGoodsView* SpringShopPanel::otherTemplate() const { return other_temple.Get(); }
StoreGoodsView* SpringShopPanel::limitTemplate() const { return activity_temple.Get(); }

// Tapping the cover does the same as the back button.
void SpringShopPanel::OncoverClick() { OnBack(); }

void SpringShopPanel::OnBack() { CloseSelf(false); }

// Posting the event here rather than in OnBack ties it to the closing itself, whichever call
// started it.
void SpringShopPanel::OnClose() {
    ActivityShopPanel::OnClose();
    QEventSystem::SendEvent(GameSystemEvents::OnSpringSubPanelClose);
}

// The base releases the shared parts and this adds the ones bound in this class, so a new part
// needs a line both here and in InitUI.
void SpringShopPanel::ClearUIComponents() {
    ActivityShopPanel::ClearUIComponents();
    diamond.Reset();
    gold.Reset();
    cracker.Reset();
    gold_num.Reset();
    cracker_num.Reset();
    activity_tag.Reset();
    activity_temple.Reset();
    fashion_content.Reset();
}

}  // namespace Norvane
