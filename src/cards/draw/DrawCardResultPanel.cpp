/*
 * Steps through a list of drawn entries, with curIndex as the only record of where the sequence
 * stands. InitUI works out which entries are new, sets curIndex to -1 and calls ShowNext, which
 * moves on by one and shows that entry. Once the index reaches Count(), ShowNext hands over to
 * ShowSummary. Continue and skip both advance through ShowNext, and continue closes the panel from
 * the summary on. newState runs parallel to mData->items, so the single view and the tiles read it
 * by the same index.
 */
#include "cards/draw/DrawCardResultPanel.h"

#include "cards/collection/Cards3dView.h"
#include "cards/draw/DrawCardAwardView.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/followups/DrawCardResultPanelData.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(DrawCardResultPanel)

namespace {

// Type and subtype are tested together, since type 1 alone also covers other items. A null row is
// neither a card nor a fragment and is shown through the item view.
bool IsCard(const Item* row) { return row && row->type == 1 && row->subtype == 1; }
bool IsFragment(const Item* row) { return row && row->type == 2 && row->subtype == 1; }

}  // namespace

void DrawCardResultPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Null entries are counted too, because they keep their place in the sequence and in newState;
// missing data or a missing list counts as 0.
std::size_t DrawCardResultPanel::Count() const { return mData && mData->items ? mData->items->size() : 0; }

void DrawCardResultPanel::InitUI(const UIDataPtr& data) {
    mData = std::dynamic_pointer_cast<DrawCardResultPanelData>(data);
    if (!mData) mData = std::make_shared<DrawCardResultPanelData>();
    using PP = PanelParts;
    once = PP::Get<Engine::GameObject>(this, "once");
    rate = PP::Get<Engine::Image>(this, "once/rate");
    new_one = PP::Get<Engine::GameObject>(this, "once/new_one", PP::kHidden);
    card = PP::Get<Engine::GameObject>(this, "once/card");
    item = PP::Get<Engine::GameObject>(this, "once/item");
    item_cover = PP::Get<Engine::GameObject>(this, "once/item_cover");
    item_bg = PP::Get<Engine::Image>(this, "once/item/item_bg");
    item_icon = PP::Get<Engine::Image>(this, "once/item/item_icon");
    item_name = PP::Get<Engine::Text>(this, "once/item/item_name");
    item_num = PP::Get<Engine::Text>(this, "once/item/item_num");
    ten = PP::Get<Engine::GameObject>(this, "ten", PP::kHidden);
    award_temple = PP::Get<DrawCardAwardView>(this, "ten/awards/award_temple");
    must_reward_label = PP::Get<Engine::Text>(this, "ten/must_reward_label");
    btn_continue = PP::Get<Engine::Button>(this, "btn_continue");
    btn_skip = PP::Get<Engine::Button>(this, "btn_skip");
    // With no entries the panel closes here, before the 3D view is added and before ShowNext,
    // which would go straight to an empty summary.
    if (Count() == 0) {
        CloseSelf(false);
        return;
    }
    PP::SetShown(btn_skip, Count() > 1);
    cards3d = UIChildren::AddChild<Cards3dView>(card->transform(), Cards3dView::kTemplate);
    sumList.clear();
    // Totals the counts per item id over the whole result: three entries of one id with count 1
    // give 3. The fragment check below needs this total to be complete before it starts.
    for (const auto& entry : *mData->items)
        if (entry) sumList[entry->item_id()] += entry->count();
    newState.assign(Count(), false);
    newList.clear();
    auto* articles = ProxyManager::GetProxy<ArticleProxy>();
    auto* bag = ProxyManager::GetProxy<ItemProxy>();
    for (std::size_t i = 0; i < Count(); ++i) {
        const auto& entry = (*mData->items)[i];
        if (!entry) continue;
        const int id = entry->item_id();
        // An id enters newList only when an entry of it was marked new, so later copies keep
        // false. An id found not new is checked again and gets the same answer.
        if (std::find(newList.begin(), newList.end(), id) != newList.end()) continue;
        const Item* row = ItemModel::Instance().GetItemById(id);
        bool isNew = false;
        if (IsCard(row)) {
            // record is matched against the card's effect_1, the article id, and not against the
            // item id: with record {3103}, a card whose effect_1 is 3103 is not new.
            isNew = std::find(mData->record.begin(), mData->record.end(), row->effect_1) == mData->record.end();
        } else if (IsFragment(row)) {
            // resultCompose leads from the fragment to its card item, and that item's effect_1 is
            // the article to look up.
            const Item* whole = ItemModel::Instance().GetItemById(row->resultCompose);
            const bool cardOwned = whole && articles && articles->GetArticleById(whole->effect_1);
            // The bag already includes the drawn items at this point, so a bag count equal to the
            // drawn total means none were held before: 3 held with 3 drawn is new, 4 held is not.
            // Without a bag proxy the fragment is not new; without an article proxy the card
            // counts as not owned.
            isNew = !cardOwned && bag && bag->GetItemCount(id) == sumList[id];
        }
        if (isNew) {
            newList.push_back(id);
            newState[i] = true;
        }
    }
    // ShowNext increments before it shows anything, so -1 makes entry 0 the first one.
    curIndex = -1;
    ShowNext();
}

void DrawCardResultPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(btn_continue, this, [this] { Onbtn_continueClick(); });
    UIInput::AddOnClickEvent(btn_skip, this, [this] { OnBtnSkipClick(); });
}

void DrawCardResultPanel::ShowNext() {
    ++curIndex;
    using PP = PanelParts;
    if (curIndex >= static_cast<int>(Count())) {
        ShowSummary();
        return;
    }
    const auto& entry = (*mData->items)[static_cast<std::size_t>(curIndex)];
    const Item* row = entry ? ItemModel::Instance().GetItemById(entry->item_id()) : nullptr;
    PP::SetShown(once, true);
    PP::SetShown(ten, false);
    // A missing item row is looked up as rarity 0, which has no title, and a rarity without a
    // title gives an empty sprite name.
    auto title = rareTitles.find(row ? row->rare : 0);
    PP::SetAtlasSprite(rate, title != rareTitles.end() ? title->second : std::string());
    PP::SetShown(new_one, newState[static_cast<std::size_t>(curIndex)]);
    Engine::GameObject* shown = nullptr;
    if (IsCard(row)) {
        PP::SetShown(card, true);
        PP::SetShown(item, false);
        PP::SetShown(item_cover, false);
        if (const ArticleAttr* article = ArticleAttrModel::Instance().GetArticleById(row->effect_1); article && cards3d)
            cards3d->Init(*article, nullptr);
        shown = card;
    } else {
        PP::SetShown(card, false);
        PP::SetShown(item, true);
        PP::SetShown(item_cover, true);
        ItemExtension::SetSprite(item_icon, row ? ItemExtension::GetItemIcon(*row) : nullptr, true);
        ItemExtension::SetSprite(item_bg, row ? ItemExtension::GetItemBg(*row) : nullptr, false);
        PP::SetText(item_name, row ? row->name : std::string());
        const int count = entry ? entry->count() : 0;
        PP::SetShown(item_num, count > 1);
        PP::SetText(item_num, std::to_string(count));
        shown = item;
    }
    // The same card and item objects serve one entry after another, so the scale must go back to
    // zero here for each entry to grow in again over half a second.
    shown->transform()->SetLocalScale({0, 0, 0});
    Engine::Tweens::LocalScale(shown->transform(), 1.0f, 0.5f).SetTarget(shown);
}

void DrawCardResultPanel::ShowSummary() {
    using PP = PanelParts;
    PP::SetShown(once, false);
    PP::SetShown(btn_skip, false);
    PP::SetShown(ten, true);
    // Only the first guaranteed entry gets a line, made of the document text, the item name and
    // the count, such as "保底 金币x1".
    if (mData->must && !mData->must->empty() && mData->must->front()) {
        const auto& must = mData->must->front();
        const Item* row = ItemModel::Instance().GetItemById(must->item_id());
        PP::SetText(must_reward_label, DocModel::Instance().GetDocContentById(kMustDoc) + " " +
                                           (row ? row->name : std::string()) + "x" + std::to_string(must->count()));
    }
    UIRows::FillGroupView<DrawCardAwardView>(award_temple, static_cast<int>(Count()), [this](int i, DrawCardAwardView* tile) {
        const auto& entry = (*mData->items)[static_cast<std::size_t>(i)];
        tile->gameObject()->SetName(std::to_string(entry ? entry->item_id() : 0));
        tile->Init(entry, this, newState[static_cast<std::size_t>(i)]);
    });
    const bool fromBag = mData->WhereFrom == OpenResultWhere::BagComp;
    if (mData->decompose && !mData->decompose->empty()) {
        // The reward box calls back later, when this panel may be gone, so the callback holds a
        // Ref and tests it before closing instead of capturing this.
        Engine::Ref<DrawCardResultPanel> self = this;
        MessageBox::ShowReward(kDecomposeTitleDoc, kDecomposeTipsDoc, RewardExtension::ToDialogItems(mData->decompose),
                               [self, fromBag](MsgBoxBtnType) {
                                   if (self && fromBag) self->CloseSelf(true);
                               });
    } else if (fromBag) {
        // With no reward box to wait for, a bag composition closes as soon as its summary is
        // filled; results from elsewhere stay until continue is tapped.
        CloseSelf(true);
    }
}

void DrawCardResultPanel::Onbtn_continueClick() {
    // With four entries, taps at index 0 to 3 advance, the last of them into the summary, and a
    // tap at index 4 closes.
    if (curIndex < static_cast<int>(Count())) ShowNext();
    else CloseSelf(true);
}

void DrawCardResultPanel::OnBtnSkipClick() {
    if (Count() <= 1) return;
    // Standing on the last entry lets ShowNext step to Count() and open the summary: with ten
    // entries the index becomes 9 and then 10.
    curIndex = static_cast<int>(Count()) - 1;
    ShowNext();
}

}  // namespace Norvane
