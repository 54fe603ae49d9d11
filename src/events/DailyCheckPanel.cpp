/*
 * Builds the sign-in screen's widgets, fills them from the event's rows and the current record,
 * and turns taps into sign-in requests. InitUI makes a list with no lines; RefreshPanel copies the
 * rows and sets the line count, after which the list asks OnGetItemByIndex for each line it shows.
 * A tap comes back as a row index and leads to a request at once or, through AskMakeUp, after a
 * confirmation. Replies end in OnSignInReply, which does not redraw, so new marks appear when
 * OnSignInDataUpdate runs. Callbacks that can outlive the panel hold a Ref and check it first.
 */
#include "events/DailyCheckPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/DailyCheckRewardItem.h"
#include "events/RecurringEvents.h"
#include "events/SignInComsumeModel.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/SignInData.h"
#include "shop/RechargeProxy.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvane {
namespace {

// Names the line template in three places that must agree: the lookup in the list, the request for
// a new line, and the prefix of each shown line's name.
constexpr const char* kLine = "MultiDataItem";
constexpr Engine::Vector2 kListSize{1300, 1300};
constexpr float kCellSize = 200;  // at most
constexpr float kCellGap = 10;

// Can be null, so callers test it. It is asked for anew on each use instead of being kept in a
// member.
RecurringEvents* Family() { return RecurringEvents::Current(); }

}  // namespace

NORVANE_REGISTER_PANEL(DailyCheckPanel)

void DailyCheckPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DailyCheckPanelData>(data);
    // Later code reads mData without a null check, so an empty record with activityId 0 stands in
    // when the open data gives none.
    if (!mData) mData = std::make_shared<DailyCheckPanelData>();
    using P = PanelParts;
    toprewardicon_ = P::Get<Engine::Image>(this, "top/toprewardicon");
    toprewardchricon_ = P::Get<Engine::Image>(this, "top/toprewardchricon");
    toprewardhavegot_ = P::Get<Engine::Image>(this, "top/toprewardhavegot", P::kHidden);
    toprewardNum_ = P::Get<Engine::Text>(this, "top/toprewardNum");
    toprewardname_ = P::Get<Engine::Text>(this, "top/toprewardname");
    totalsigndays_ = P::Get<Engine::Text>(this, "top/totalsigndays");
    notget_ = P::Get<Engine::Image>(this, "top/notget");
    totalsigndaysrewardnum_ = P::Get<Engine::Text>(this, "top/totalsigndaysrewardnum");
    havegot_ = P::Get<Engine::Image>(this, "top/havegot", P::kHidden);
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    homeBtn_ = P::Get<Engine::Button>(this, "homeBtn");
    loopListView_ = P::List(this, "loopListView", kListSize);
    BuildLineTemplate();
    Engine::Ref<DailyCheckPanel> self(this);
    // The list starts with zero lines because no rows are loaded yet; RefreshPanel sets the real
    // count. The callback returns null once the panel is gone.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            DailyCheckPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

// The line of six cells: the template's when it has one, else made here.
void DailyCheckPanel::BuildLineTemplate() {
    // The cells keep their type when the list copies the line.
    if (!Engine::ComponentTypes::Has(DailyCheckRewardItem::NAME))
        Engine::ComponentTypes::Add<DailyCheckRewardItem>(DailyCheckRewardItem::NAME);
    // Nothing is left to do when the list already has this template.
    Engine::LoopListView* list = loopListView_.Get();
    if (!list || list->HasItemTemplate(kLine)) return;
    Engine::GameObject* view = list->gameObject();
    // A line found under the list is used as it is; the block below runs when there is none.
    Engine::GameObject* line = PanelParts::Find<Engine::GameObject>(view, kLine);
    if (!line) {
        // The six cells of a line fit the list's width (the template's list is narrower than
        // the list made here), so every day of the month lies on the screen.
        const auto* listRect = view->GetComponent<Engine::RectTransform>();
        // The list's own width counts when it is known and above zero, otherwise the default list
        // width.
        const float width = listRect && listRect->size().x > 0 ? listRect->size().x : kListSize.x;
        // Six cells share the width with five gaps of 10. A width of 1100 gives (1100 - 50) / 6 =
        // 175; a width of 1300 gives about 208, which is cut to 200.
        const float cellSize = std::min(kCellSize, (width - kCellGap * (ItemCountPerRow - 1)) / ItemCountPerRow);
        line = PanelParts::Get<Engine::GameObject>(view, kLine);
        line->GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta({width, cellSize});
        line->AddComponent<MultiDataItem>();
        for (int c = 0; c < ItemCountPerRow; ++c) {
            Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(line, std::to_string(c));
            auto* rect = cell->GetOrAddComponent<Engine::RectTransform>();
            // Anchored to the middle of the line's left edge, so the x positions below count from
            // that edge.
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetSizeDelta({cellSize, cellSize});
            // Places the cell by its centre. With cells of 200 the centres lie at 100, 310 and so
            // on up to 1150, which puts the last right edge at 1250.
            rect->SetAnchoredPosition({c * (cellSize + kCellGap) + cellSize / 2, 0});
            cell->AddComponent<DailyCheckRewardItem>()->InitItem();
        }
    }
    list->AddItemTemplate(line);
}

void DailyCheckPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { CloseSelf(false); });
    // This event brings the new marks after a successful claim, since the reply handler leaves the
    // grid alone.
    subscriptions_.Listen<&DailyCheckPanel::OnSignInDataUpdate>(GameSystemEvents::OnSignInDataUpdate, this);
}

// Drops the widget references; mData and the copied rows stay.
void DailyCheckPanel::ClearUIComponents() {
    toprewardicon_.Reset();
    toprewardchricon_.Reset();
    toprewardhavegot_.Reset();
    toprewardNum_.Reset();
    toprewardname_.Reset();
    totalsigndays_.Reset();
    notget_.Reset();
    totalsigndaysrewardnum_.Reset();
    havegot_.Reset();
    loopListView_.Reset();
    backBtn_.Reset();
    homeBtn_.Reset();
}

void DailyCheckPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshPanel();
}

// A push can carry another event than the one opened. The id must change before RefreshPanel,
// which picks the rows by it: going from 3001 to 3002 swaps the whole grid. Without a record the
// old id stays.
void DailyCheckPanel::OnSignInDataUpdate(int, const EventArgs&) {
    RecurringEvents* family = Family();
    if (family && family->GetSignInData() && family->GetSignInData()->activity_id() != mData->activityId)
        mData->activityId = family->GetSignInData()->activity_id();
    RefreshPanel();
}

// The rows are replaced before the list is touched, because the list's callback reads
// dailyCheckData_. Without the service the top texts keep their content and the grid is still
// sized from the rows.
void DailyCheckPanel::RefreshPanel() {
    dailyCheckData_ = SignInModel::Instance().GetSignInDayByActivityId(mData->activityId);
    RecurringEvents* family = Family();
    if (family) {
        RefreshTopReward(*family);
        PanelParts::SetText(totalsigndays_.Get(), std::to_string(family->GetSignInDays()));
        PanelParts::SetText(totalsigndaysrewardnum_.Get(), std::to_string(family->SignInTotalTimes()));
    }
    Engine::LoopListView* list = loopListView_.Get();
    if (!list) return;
    const int rows = static_cast<int>(dailyCheckData_.size());
    // Rounds up to whole lines: 31 rows give 36 / 6 = 6, 30 give 35 / 6 = 5, and none give 0.
    list->SetListItemCount((rows + ItemCountPerRow - 1) / ItemCountPerRow, true);
    // A push that just marks a day as signed leaves the count unchanged, so the lines already on
    // screen are refilled explicitly.
    list->RefreshAllShownItem();
}

void DailyCheckPanel::RefreshTopReward(RecurringEvents& family) {
    // State 2 means the top reward was received. The three marks switch together, with notget_
    // opposite to the other two.
    const bool received = family.SignRewardState() == 2;
    PanelParts::SetShown(notget_.Get(), !received);
    PanelParts::SetShown(havegot_.Get(), received);
    PanelParts::SetShown(toprewardhavegot_.Get(), received);
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(family.SignRewardId());
    if (items.empty()) {
        // A top reward without an item shows an empty cell.
        PanelParts::SetText(toprewardname_.Get(), std::string());
        PanelParts::SetText(toprewardNum_.Get(), std::string());
        ItemExtension::SetSprite(toprewardicon_.Get(), nullptr, false);
        PanelParts::SetShown(toprewardchricon_.Get(), false);
        return;
    }
    // A reward may convert to several items; the top shows the first one.
    const ItemStack& first = items.front();
    // An item id without a row gives null, which leads to an empty name, no icon and chr 0.
    const Item* item = ItemModel::Instance().GetItemByIdFast(first.item_id);
    PanelParts::SetText(toprewardname_.Get(), item ? item->name : std::string());
    ItemExtension::SetSprite(toprewardicon_.Get(), item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    const int chr = item ? item->chr : 0;
    // Values 1 to 4 pick a name picture, so 1 gives SignIn_txt_name01. Anything else hides the
    // picture.
    if (chr >= 1 && chr <= 4) {
        PanelParts::SetShown(toprewardchricon_.Get(), true);
        PanelParts::SetAtlasSprite(toprewardchricon_.Get(), fmt::format("SignIn_txt_name0{}", chr));
    } else {
        PanelParts::SetShown(toprewardchricon_.Get(), false);
    }
    // Item 1 has its own look and must come after the general case, because it replaces the name
    // and picture set there. A count of 500 reads "x 500", while a count of 1 leaves the number
    // empty.
    if (first.item_id == 1) {
        PanelParts::SetText(toprewardNum_.Get(), first.count > 1 ? fmt::format("x {}", first.count) : std::string());
        PanelParts::SetShown(toprewardchricon_.Get(), true);
        PanelParts::SetAtlasSprite(toprewardchricon_.Get(), "SignIn_txt_name05");
        PanelParts::SetText(toprewardname_.Get(), (item ? item->name : std::string()) + "币");
    }
}

// Called by the list for one line of up to six days. A negative index gives no line, and a line
// without MultiDataItem is returned unfilled.
Engine::LoopListViewItem* DailyCheckPanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    if (!listView || index < 0) return nullptr;
    Engine::LoopListViewItem* item = listView->NewListViewItem(kLine);
    auto* line = item ? item->GetComponent<MultiDataItem>() : nullptr;
    if (!line) return item;
    // Lines are named by their place, so each cell has a path of its own.
    item->gameObject()->SetName(std::string(kLine) + std::to_string(index));
    // The flag keeps the cell lookup and setup to one run per line object, even if the list hands
    // the same object out again.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        if (line->items.empty()) line->GetChild();
        line->InitItem();
    }
    const int rows = static_cast<int>(dailyCheckData_.size());
    // Bounded by both the cells present and the row length, so a template line with fewer cells
    // does not read past its end.
    for (int k = 0; k < static_cast<int>(line->items.size()) && k < ItemCountPerRow; ++k) {
        ItemDataView* cell = line->items[static_cast<std::size_t>(k)].Get();
        if (!cell) continue;
        const int day = index * ItemCountPerRow + k;
        if (day < rows) {
            // A cell hidden earlier must be switched on again when its line now holds a day.
            cell->gameObject()->SetActive(true);
            Engine::Ref<DailyCheckPanel> self(this);
            cell->onItemClick = [self](int i, const std::any& clickData) {
                if (DailyCheckPanel* panel = self.Get()) panel->OnDailyChechRewardItemClick(i, clickData);
            };
            cell->SetItemData(dailyCheckData_[static_cast<std::size_t>(day)], day, _CurIdex);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    return item;
}

// Sorts a tap by day. The row's position, not its id, is its day of the month: in an event whose
// ids start at 101, index 4 is day 5 with id 105. Later days and signed days do nothing.
void DailyCheckPanel::OnDailyChechRewardItemClick(int index, const std::any& /*clickData*/) {
    RecurringEvents* family = Family();
    if (!family || index < 0 || index >= static_cast<int>(dailyCheckData_.size())) return;
    // A copy, so it stays valid even if a refresh replaces dailyCheckData_ meanwhile.
    const SignIn row = dailyCheckData_[static_cast<std::size_t>(index)];
    const int d = family->GetToday();
    const bool signed_ = family->GetDailySignInState(row.id) == 1;
    if (index + 1 > d || signed_) return;
    Engine::Ref<DailyCheckPanel> self(this);
    if (index + 1 == d) {
        // The second argument is 0 for today's sign-in and 1 for a make-up.
        family->RequestSignIn(row.id, 0, [self](int result, const Items& items, const Items& ext) {
            if (DailyCheckPanel* panel = self.Get()) panel->OnSignInReply(result, items, ext, true);
        });
        return;
    }
    AskMakeUp(row, *family);
}

// Offers the next make-up at its price. The limit is checked first, then the price row, and
// nothing is sent until the player presses OK.
void DailyCheckPanel::AskMakeUp(const SignIn& row, RecurringEvents& family) {
    RechargeProxy* recharge = ProxyManager::GetProxy<RechargeProxy>();
    const bool vip = recharge && recharge->IsVIP();
    const SignInComsumeModel& prices = SignInComsumeModel::Instance();
    const int most = prices.GetMaxTimes(vip);
    const int done = family.SignInBQTimes();
    // The card changes both the limit and, once it is used up, the text that is shown.
    if (done >= most) {
        MessageBox::Show("签到", DocModel::Instance().GetDocContentById(vip ? kNoMakeUpTextWithCard : kNoMakeUpText));
        return;
    }
    // Price rows can have gaps below the limit, so a make-up that is still allowed may find none.
    const SignInComsume* price = prices.GetComsumeByTimes(done + 1);
    if (!price) {
        ShowLog(fmt::format("no price for make-up {} of the day", done + 1));
        return;
    }
    // The remaining count includes the make-up on offer: with 1 used of 3, the text gets the price
    // of make-up 2 and the number 2.
    const std::string text =
        DocModel::Instance().GetDocFormatById(kMakeUpText, std::to_string(price->comsume), std::to_string(most - done));
    Engine::Ref<DailyCheckPanel> self(this);
    // The id is copied because row refers to a local of the caller that is gone by the time the
    // box is answered.
    const int signId = row.id;
    MessageBox::ShowWithCancel("补签", text, {}, {}, [self, signId](MsgBoxBtnType button) {
        if (button != MsgBoxBtnType::OK) return;
        // The box may be answered much later, so the service is fetched again and the panel
        // checked before anything is sent.
        RecurringEvents* family = Family();
        if (!family || !self) return;
        family->RequestSignIn(signId, 1, [self](int result, const Items& items, const Items& ext) {
            if (DailyCheckPanel* panel = self.Get()) panel->OnSignInReply(result, items, ext, false);
        });
    });
}

// Shared by both kinds of claim. A result of -1 closes the panel and shows no reward.
void DailyCheckPanel::OnSignInReply(int result, const Items& items, const Items& extItems, bool today) {
    if (result == -1) {
        CloseSelf(false);
        return;
    }
    // A make-up leaves the event's red point in place, since today may still be unsigned.
    if (today) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, mData->activityId);
    MessageTips::ShowReward(RewardExtension::ToDialogItems(items));
    // The extra items may be null or empty; either way no box opens.
    if (extItems && !extItems->empty()) MessageBox::ShowReward("奖励", "获得签到奖励:", RewardExtension::ToDialogItems(extItems));
}

// These accessors return raw pointers that can be null, for instance after ClearUIComponents.
Engine::LoopListView* DailyCheckPanel::loopListView() const { return loopListView_.Get(); }
Engine::Text* DailyCheckPanel::toprewardNum() const { return toprewardNum_.Get(); }
Engine::Text* DailyCheckPanel::toprewardname() const { return toprewardname_.Get(); }
Engine::Image* DailyCheckPanel::toprewardchricon() const { return toprewardchricon_.Get(); }
Engine::Text* DailyCheckPanel::totalsigndays() const { return totalsigndays_.Get(); }
Engine::Text* DailyCheckPanel::totalsigndaysrewardnum() const { return totalsigndaysrewardnum_.Get(); }
Engine::Image* DailyCheckPanel::notget() const { return notget_.Get(); }
Engine::Image* DailyCheckPanel::havegot() const { return havegot_.Get(); }

}  // namespace Norvane
