/*
 * Sorts the fair's goods by kind into four lists and has the inherited FillGoods draw each from
 * its own template cell. InitUI fetches the proxy first, because UpdateInfo reads the coins and
 * the goods from it. After a purchase the goods detail calls UpdateInfo again, while a change in
 * the player's record rewrites only the diamonds. Update works on the layout once the first fill
 * has set inited. Tapping the backdrop starts the exit animation and a delayed close, and OnClose
 * cancels whatever is still pending for the panel.
 */
#include "festivals/temple/TempleShopPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleShopDetailPanel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "shop/PriceTagView.h"
#include "shop/StoreGoodsView.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"

#include <string>
#include <utility>

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleShopPanel)

namespace {

constexpr Engine::Color kCardPriceColor = Rgb8(63, 53, 41);
// The account key under which GetAccount returns the diamond balance.
constexpr int kDiamonds = 1;



}  // namespace

void TempleShopPanel::InitUI(const UIDataPtr& data) {
    ActivityShopPanel::InitUI(data);
    animator = gameObject()->GetComponent<Engine::Animator>();
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    // Needs the proxy set just above. With no proxy the coins read 0 and the four groups are
    // filled from empty lists.
    UpdateInfo();
    if (TableGroup* group = tags.Get()) {
        Engine::Ref<TempleShopPanel> self(this);
        group->InitChild(0, [self](int index) {
            if (TempleShopPanel* p = self.Get()) p->OnTableClick(index);
        });
        group->OnTableClick(0);
    }
}

// Choosing a tab changes nothing here, since UpdateInfo fills all four groups at once.
void TempleShopPanel::OnTableClick(int) {}

void TempleShopPanel::RegisterUIEvent() {
    ActivityShopPanel::RegisterUIEvent();
    // The balance a purchase changes comes with the player's record, after the purchase's reply.
    subscriptions_.Listen<&TempleShopPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
}

// Runs for any key of the player's record and rewrites just the diamonds. Goods and coins wait for
// the next UpdateInfo.
void TempleShopPanel::OnPlayerDataUpdate(int, const EventArgs&) { WriteDiamonds(); }

void TempleShopPanel::WriteDiamonds() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    PanelParts::SetText(diamond_num.Get(), std::to_string(player ? player->GetAccount(kDiamonds) : 0));
}

void TempleShopPanel::UpdateInfo() {
    const SprotoType::ActivityTempleData* record = proxy ? proxy->GetTempleData().get() : nullptr;
    WriteDiamonds();
    PanelParts::SetText(activity_money_num.Get(), std::to_string(record ? record->coin_count() : 0));
    // Without a record the hub's own event id stands in, so the cells still get an activity id.
    const int activityId = record ? static_cast<int>(record->activity_id()) : TemplePanel::kEventId;

    std::vector<GoodsEntry> items, cards, suits, others;
    if (proxy && proxy->GetTempleGoodsData())
        for (const auto& entry : *proxy->GetTempleGoodsData()) {
            // A null entry or an id without a table row is skipped. Appending in a single pass
            // keeps the server's order inside each group: with ids 3, 99, 2, 1, where 99 has no
            // row, 2 is a card and the others are items, the items become 3, 1 and the cards 2.
            const ActivityGoods* row = entry ? ActivityGoodsModel::Instance().GetActivityGoodsById(static_cast<int>(entry->goods_id())) : nullptr;
            if (!row) continue;
            switch (row->type) {
                case ActivityGoods::kItem: items.emplace_back(entry, row); break;
                case ActivityGoods::kCard: cards.emplace_back(entry, row); break;
                case ActivityGoods::kSuit: suits.emplace_back(entry, row); break;
                case ActivityGoods::kOutfit: others.emplace_back(entry, row); break;
                default: break;  // other kinds are not sold here
            }
        }
    // Takes activityId by value, because a cell is tapped long after UpdateInfo has returned. The
    // pair's first half is the server's state of the goods, the second its table row, and the
    // detail needs both.
    auto open = [activityId](const GoodsEntry& entry) {
        auto detail = std::make_shared<TempleShopDetailPanelData>();
        detail->activityId = activityId;
        detail->info = entry.first;
        detail->data = entry.second;
        UIMgr::OpenPanel<TempleShopDetailPanel>(UILevel::Level2, detail, {}, ActivityShopDetailPanel::kTemplate);
    };
    // Capturing by reference is enough here, as fill is called only within this function.
    auto fill = [&](StoreGoodsView* templ, const std::vector<GoodsEntry>& group, int type) {
        FillGoods(templ, group, type, activityId, kCardPriceColor, open);
    };
    fill(item_temple.Get(), items, ActivityGoods::kItem);
    fill(card_temple.Get(), cards, ActivityGoods::kCard);
    fill(suit_temple.Get(), suits, ActivityGoods::kSuit);
    fill(other_temple.Get(), others, ActivityGoods::kOutfit);
    // The template's parent carries the whole group, so switching it off hides an empty group
    // altogether. Each redraw decides again, so the group comes back once it has goods.
    if (StoreGoodsView* t = suit_temple.Get(); t && t->transform()->parent())
        t->transform()->parent()->gameObject()->SetActive(!suits.empty());
    if (StoreGoodsView* t = other_temple.Get(); t && t->transform()->parent())
        t->transform()->parent()->gameObject()->SetActive(!others.empty());
    inited = true;
}

// Goes two levels up from the suit template: the parent is the object UpdateInfo shows or hides,
// and the grandparent is the one holding it. Either may be missing, in which case nothing is done.
void TempleShopPanel::Update() {
    if (!inited) return;
    StoreGoodsView* t = suit_temple.Get();
    Engine::Transform* parent = t ? t->transform()->parent() : nullptr;
    if (Engine::Transform* grand = parent ? parent->parent() : nullptr) UIChildren::FixLayoutGroup(grand->gameObject());
}

StoreGoodsView* TempleShopPanel::itemTemplate() const { return item_temple.Get(); }
StoreGoodsView* TempleShopPanel::cardTemplate() const { return card_temple.Get(); }
StoreGoodsView* TempleShopPanel::suitTemplate() const { return suit_temple.Get(); }
StoreGoodsView* TempleShopPanel::otherTemplate() const { return other_temple.Get(); }
Engine::Text* TempleShopPanel::diamondNum() const { return diamond_num.Get(); }
Engine::Text* TempleShopPanel::coinNum() const { return activity_money_num.Get(); }

void TempleShopPanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // Gives the exit animation its time before closing. The call is tied to this panel as its
    // target, and OnClose cancels by that target, so the bare this is not used after an earlier
    // close.
    Engine::Delay(kExitSeconds, [this] { CloseSelf(true); }, Engine::DelayOptions().Target(this));
}

// The hub hears of every close, whether it came from the backdrop or from elsewhere. Pending
// delays are keyed by the panel and tweens by its game object, hence the two separate kills.
void TempleShopPanel::OnClose() {
    ActivityShopPanel::OnClose();
    TemplePanel::NotifySubPanelClosed();
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject());
}

void TempleShopPanel::ClearUIComponents() {
    ActivityShopPanel::ClearUIComponents();
    animator.Reset();
}

}  // namespace Norvane
