/*
 * Shows the message skins in a scrolling list and lets the player put on an owned one or see where
 * to get another. InitUI binds the widgets and hands the list its row builder, and OnShow then
 * fills and sorts allSkin and sets the number of rows. A cell click stores its position in curIdx,
 * and OnItemClick decides between the use button and the ways to acquire the skin. OnUseBtnClick
 * sends the change for the skin at curIdx and closes the panel from the reply. Because curIdx is a
 * position in the sorted allSkin and not a skin id, the cells, the click handler and the use
 * button must all work on the same order.
 */
#include "chat/skins/MessageStylePanel.h"

#include "chat/skins/MsgStyleItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

// Looked up anew on each call and may be null, so the callers test it.
PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// Accepts null, so a widget that was not bound is simply skipped.
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Tests the component before asking it for its object, then leaves the rest to the overload above.
void SetShown(Engine::Component* c, bool shown) {
    if (c) SetShown(c->gameObject(), shown);
}

}  // namespace

// Finds the widgets by their paths below the panel's object. getWay and haveNotGetWay sit under
// acquireWay, so they can be seen only while acquireWay is active as well.
void MessageStylePanel::Bind() {
    Engine::GameObject* go = gameObject();
    loopListView_ = PanelParts::Get<Engine::LoopListView>(go, "loopListView");
    emptyBg_ = PanelParts::Get<Engine::Button>(go, "emptyBg");
    useBtn_ = PanelParts::Get<Engine::Button>(go, "useBtn");
    acquireWay_ = PanelParts::Get<Engine::GameObject>(go, "acquireWay");
    getWay_ = PanelParts::Get<Engine::GameObject>(go, "acquireWay/getWay");
    haveNotGetWay_ = PanelParts::Get<Engine::GameObject>(go, "acquireWay/haveNotGetWay");
    // The position in this array is also the index into acquire_ and into the jump ids of the
    // selected skin, so the order decides which button gets which jump.
    static constexpr const char* kJumps[kJumpButtons] = {"acquireWay/getWay/acquire1", "acquireWay/getWay/acquire2",
                                                         "acquireWay/getWay/acquire3"};
    for (int i = 0; i < kJumpButtons; ++i) acquire_[i] = PanelParts::Get<Engine::Button>(go, kJumps[i]);
}

void MessageStylePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MessageStylePanelData>(data);
    Bind();
    // Starts with 0 rows because allSkin is filled only in OnShow. The builder captures the panel
    // itself, so it must not be called once the panel is gone.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int row) { return BuildRow(view, row); });
}

void MessageStylePanel::RegisterUIEvent() {
    UIInput::AddOnClickUIEvent(emptyBg_.Get(), this, [this] { CloseSelf(); });
    UIInput::AddOnClickUIEvent(useBtn_.Get(), this, [this] { OnUseBtnClick(); });
    subscriptions_.Listen<&MessageStylePanel::OnMessageSkinDataUpdate>(GameSystemEvents::OnMessageSkinDataUpdate, this);
    subscriptions_.Listen<&MessageStylePanel::OnRedpointDataUpdate>(GameSystemEvents::OnRedpointDataUpdate, this);
}

// Drops the widget references only; allSkin and curIdx keep their values.
void MessageStylePanel::ClearUIComponents() {
    loopListView_ = nullptr;
    emptyBg_ = nullptr;
    useBtn_ = nullptr;
    acquireWay_ = nullptr;
    getWay_ = nullptr;
    haveNotGetWay_ = nullptr;
    for (auto& b : acquire_) b = nullptr;
}

void MessageStylePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    allSkin = MessageSkinModel::Instance().GetAllSkin();
    // Higher priority comes first, and equal priorities keep the order of the model: priorities 1,
    // 5, 5 become the two 5s in their old order, then 1. The sort has to come before the list is
    // refreshed, since BuildRow turns a row and column straight into a position in allSkin.
    std::stable_sort(allSkin.begin(), allSkin.end(),
                     [](const MessageSkin& a, const MessageSkin& b) { return a.priority > b.priority; });
    const int rows = Engine::LoopListView::RowCountFor(static_cast<int>(allSkin.size()), kItemsPerRow);
    ShowLog(std::to_string(allSkin.size()));
    ShowLog(std::to_string(rows));
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(rows);
        list->RefreshAllShownItem();
    }
    // Neither the use button nor the acquire part is shown until OnItemClick has looked at a skin.
    SetShown(useBtn_.Get(), false);
    SetShown(acquireWay_.Get(), false);
}

// Fills one row, either a new list item or one used before. Returns null for a row that would
// start past the last skin: with 10 skins and, say, 4 to a row, rows 0 to 2 start at 0, 4 and 8,
// while row 3 would start at 12.
Engine::LoopListViewItem* MessageStylePanel::BuildRow(Engine::LoopListView* view, int row) {
    const int count = static_cast<int>(allSkin.size());
    if (row < 0 || row * kItemsPerRow >= count) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem("MultiDataItem");
    if (!item) return nullptr;
    auto* line = item->gameObject()->GetOrAddComponent<MultiDataItem>();
    // The cells are collected only while the row has none, so a reused row keeps those it found
    // the first time.
    if (line->items.empty()) line->GetChild();
    for (int k = 0; k < kItemsPerRow; ++k) {
        if (k >= static_cast<int>(line->items.size())) break;
        ItemDataView* cell = line->items[static_cast<std::size_t>(k)].Get();
        if (!cell) continue;
        const int index = row * kItemsPerRow + k;
        // InitItem runs only on the first build of a list item. The flag is set after the loop,
        // not inside it, so that all cells of the row get their turn.
        if (!item->isInitHandlerCalled()) cell->InitItem();
        // Set again on each build, because a reused row may now stand for other skins and the old
        // handler would report the old index.
        cell->onItemClick = [this, index](int, const std::any&) { OnItemClick(index); };
        // Cells past the last skin get an empty value instead: with 10 skins and 4 to a row, the
        // last two cells of row 2 have the indexes 10 and 11.
        if (index < count) cell->SetItemData(allSkin[static_cast<std::size_t>(index)], index, curIdx);
        else cell->SetItemData(std::any(), index, curIdx);
    }
    item->SetInitHandlerCalled(true);
    return item;
}

void MessageStylePanel::RefreshItems() {
    if (Engine::LoopListView* list = loopListView_.Get()) list->RefreshAllShownItem();
}

// Selects a cell and sets the lower part of the panel to suit its skin. Also called by
// OnMessageSkinDataUpdate to work out the same selection again.
void MessageStylePanel::OnItemClick(int index) {
    // Must be stored before the refresh, since BuildRow passes curIdx to the cells.
    curIdx = index;
    ShowLog(" OnItemClick : " + std::to_string(index));
    RefreshItems();
    // An index without a skin still becomes the selection, but the buttons stay as they were.
    if (index < 0 || index >= static_cast<int>(allSkin.size())) return;
    const MessageSkin& skin = allSkin[static_cast<std::size_t>(index)];
    PlayerInfoProxy* player = Player();
    if (player && player->HasMessageSkin(skin.id)) {
        // The red point is reported as clicked only for a skin the player owns. The use button
        // then appears unless that skin is already the one in use.
        ServerRedPoints::ClickRedPoint(RedPointModuleType::MsgSkin, skin.id);
        SetShown(useBtn_.Get(), skin.id != player->GetMessageSkinId());
        SetShown(acquireWay_.Get(), false);
        return;
    }
    SetShown(useBtn_.Get(), false);
    SetShown(acquireWay_.Get(), true);
    const std::vector<int> jumps = StringHelper::String2IdList(skin.skipId, ';', -1);
    // Exactly one of the two is switched on: the jump buttons when the skin names a jump, the
    // other object when it names none.
    SetShown(getWay_.Get(), !jumps.empty());
    SetShown(haveNotGetWay_.Get(), jumps.empty());
    if (jumps.empty()) return;
    // Goes over the buttons and not the ids, so leftovers from an earlier selection are hidden.
    // With two ids the first two buttons show and the third is hidden; ids beyond kJumpButtons get
    // no button.
    for (int i = 0; i < kJumpButtons; ++i) {
        Engine::Button* button = acquire_[i].Get();
        if (!button) continue;
        const bool shown = i < static_cast<int>(jumps.size());
        SetShown(button, shown);
        if (!shown) continue;
        auto* jump = button->gameObject()->GetOrAddComponent<JumpHelp>();
        // The wiring is done once per button; later selections find it in place and only replace
        // the data below.
        if (!jump->button) {
            jump->button = button;
            jump->btnlbl = PanelParts::Get<Engine::Text>(button->gameObject(), "Text");
            jump->Bind();
        }
        // The jump's callback holds a Ref instead of the bare pointer, so it does nothing if the
        // panel no longer exists when it runs.
        Engine::Ref<MessageStylePanel> self(this);
        jump->SetData(jumps[static_cast<std::size_t>(i)], [self] {
            if (MessageStylePanel* panel = self.Get()) panel->CloseSelf();
        });
    }
}

void MessageStylePanel::OnUseBtnClick() {
    // Range and ownership are checked again here, so the request does not depend on the button
    // having been hidden in time.
    if (curIdx < 0 || curIdx >= static_cast<int>(allSkin.size())) return;
    PlayerInfoProxy* player = Player();
    const int id = allSkin[static_cast<std::size_t>(curIdx)].id;
    if (!player || !player->HasMessageSkin(id)) return;
    Engine::Ref<MessageStylePanel> self(this);
    // The id is captured by value, so the reply does not read allSkin or curIdx, which may have
    // changed by then. Storing the new skin id and showing the tip do not need the panel; only
    // closing does, hence the check of self at the end.
    player->RequestChangeMsgSkin(id, [self, id] {
        if (PlayerInfoProxy* p = Player()) p->msgSkinId = id;
        MessageTips::Show(kChangedDoc);
        if (MessageStylePanel* panel = self.Get()) panel->CloseSelf();
    });
}

// Running the click again swaps the acquire part for the use button if the selected skin has
// become owned. With curIdx at -1 nothing is selected, and the list alone is refreshed.
void MessageStylePanel::OnMessageSkinDataUpdate(int, const EventArgs&) {
    RefreshItems();
    if (curIdx != -1) OnItemClick(curIdx);
}

// Fills the shown rows again but leaves the selection and the buttons alone.
void MessageStylePanel::OnRedpointDataUpdate(int, const EventArgs&) { RefreshItems(); }

Engine::LoopListView* MessageStylePanel::loopListView() const { return loopListView_.Get(); }
Engine::Button* MessageStylePanel::emptyBg() const { return emptyBg_.Get(); }
Engine::Button* MessageStylePanel::useBtn() const { return useBtn_.Get(); }
Engine::GameObject* MessageStylePanel::acquireWay() const { return acquireWay_.Get(); }
Engine::GameObject* MessageStylePanel::getWay() const { return getWay_.Get(); }
Engine::GameObject* MessageStylePanel::haveNotGetWay() const { return haveNotGetWay_.Get(); }
// An index outside the button array gives null instead of reading past it.
Engine::Button* MessageStylePanel::acquire(int i) const { return i >= 0 && i < kJumpButtons ? acquire_[i].Get() : nullptr; }

NORVANE_REGISTER_PANEL(MessageStylePanel)

}  // namespace Norvane
