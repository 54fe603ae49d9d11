/*
 * Fills a looping list with one row per song and keeps a single index, curIdx, from which both the
 * marked row and the name on top are drawn. InitUI finds the widgets and sets up the row template,
 * then OnShow copies the open data into the panel's own members and sizes the list. After that the
 * index moves in two ways: a tap through OnSongClick, or the coffee house's event through
 * OnPlayingChanged, and both end in Choose. The tap path alone calls playingMusicChanged, so
 * following an event does not report the song back as a new choice.
 */
#include "rooms/CoffeeMusicPanel.h"

#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rooms/CoffeeMusicListItem.h"
#include "rooms/CoffeeMusicPanelData.h"
#include "rooms/GardenRequests.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CoffeeMusicPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CoffeeMusicPanelData>(data);
    loopListView = PanelParts::Get<Engine::LoopListView>(gameObject(), "loopListView");
    songName = PanelParts::Get<Engine::Text>(gameObject(), "songName");
    tablegroup = PanelParts::Get<TableGroup>(gameObject(), "tablegroup");
    Engine::LoopListView* view = loopListView;
    // The list starts with 0 rows because the songs are copied in OnShow; ResetList gives it the
    // real count.
    view->InitListView(0, [this](Engine::LoopListView* v, int index) { return OnGetItemByIndex(v, index); });
    // A template that is already registered is kept. If Find gives no row object, the one from Get
    // is sized 650 by 100 before it becomes the template.
    if (!view->HasItemTemplate(kRow)) {
        Engine::GameObject* row = PanelParts::Find<Engine::GameObject>(view->gameObject(), kRow);
        if (!row) {
            row = PanelParts::Get<Engine::GameObject>(view->gameObject(), kRow);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) rect->SetSizeDelta({650, 100});
        }
        if (!row->GetComponent<CoffeeMusicListItem>()) row->AddComponent<CoffeeMusicListItem>();
        view->AddItemTemplate(row);
    }
    // The mode tabs: the group's tab children in mode order.
    if (tablegroup->tableChilds.empty())
        for (std::size_t i = 0; i < tablegroup->transform()->childCount(); ++i)
            if (auto* tab = tablegroup->transform()->GetChild(i)->gameObject()->GetComponent<TableBtn>()) {
                if (!tab->button) tab->button = tab->gameObject()->GetComponent<Engine::Button>();
                tablegroup->tableChilds.push_back({tab, {}, {}});
            }
    // The tab group holds this handler, so it carries a Ref and checks it instead of using a bare
    // this; a late call then does nothing.
    Engine::Ref<CoffeeMusicPanel> self(this);
    tablegroup->InitChild(static_cast<int>(mData->playMode), [self](int mode) {
        if (CoffeeMusicPanel* p = self.Get()) p->OnModeClick(mode);
    });
}

void CoffeeMusicPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "backBtn"), this, [this] { CloseSelf(false); });
    subscriptions_.Listen<&CoffeeMusicPanel::OnPlayingChanged>(GameSystemEvents::OnCoffeeMusicChanged, this);
}

void CoffeeMusicPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Null data, or data of another type, leaves the record taken in InitUI in place.
    if (auto shown = std::dynamic_pointer_cast<CoffeeMusicPanelData>(data)) mData = shown;
    coffeeBGMList = mData->coffeeBGMList;
    coffeeValidBGMList = mData->coffeeValidBGMList;
    curIdx = mData->curIdx;
    playMode = mData->playMode;
    ResetList();
}

void CoffeeMusicPanel::ClearUIComponents() {
    loopListView = nullptr;
    songName = nullptr;
    tablegroup = nullptr;
}

// The count has to follow coffeeBGMList before the shown rows are refreshed, because
// OnGetItemByIndex checks its index against that list.
void CoffeeMusicPanel::ResetList() {
    if (Engine::LoopListView* view = loopListView) {
        view->SetListItemCount(static_cast<int>(coffeeBGMList.size()), true);
        view->RefreshAllShownItem();
    }
    Choose();
}

Engine::LoopListViewItem* CoffeeMusicPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(coffeeBGMList.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRow);
    auto* row = item ? item->GetComponent<CoffeeMusicListItem>() : nullptr;
    if (!row) return item;
    // Row objects are reused for other songs, so setup runs once per object. The click handler
    // takes the index the row passes in; capturing this call's index would report the wrong song
    // after reuse.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<CoffeeMusicPanel> self(this);
        row->onItemClick = [self](int i, const std::any&) {
            if (CoffeeMusicPanel* p = self.Get()) p->OnSongClick(i);
        };
    }
    row->SetItemData(coffeeBGMList[static_cast<std::size_t>(index)], index, curIdx);
    return item;
}

void CoffeeMusicPanel::Choose() {
    // No current song (nothing unlocked): no name and no marked row.
    const bool known = curIdx >= 0 && curIdx < static_cast<int>(coffeeBGMList.size());
    if (Engine::Text* name = songName)
        name->SetText(known ? coffeeBGMList[static_cast<std::size_t>(curIdx)].name : std::string());
    // An index of -1 is passed on as it is: it equals no row's index, so no row is marked.
    if (Engine::LoopListView* view = loopListView) view->RefreshAllShownItemViews(curIdx);
}

void CoffeeMusicPanel::OnSongClick(int index) {
    // The range test comes before the list is indexed. With three songs and curIdx 0, taps on 0,
    // -1 and 3 end here, while 2 goes on.
    if (index == curIdx || index < 0 || index >= static_cast<int>(coffeeBGMList.size())) return;
    // The lock is checked by song id, not by row index, and before curIdx changes, so a refused
    // tap leaves the panel as it was.
    if (!GardenRequests::CheckCoffeeBGM(coffeeBGMList[static_cast<std::size_t>(index)].id)) return;
    curIdx = index;
    Choose();
    // Called last, when the index, name and marks already agree on the new song.
    if (mData->playingMusicChanged) mData->playingMusicChanged(curIdx);
}

void CoffeeMusicPanel::OnModeClick(int mode) {
    // The cast relies on the tabs standing in the order of the enum's values: tab 0 is SingleMode,
    // tab 2 is SequenceMode.
    playMode = static_cast<CoffeeMusicPlayMode>(mode);
    if (mData->playModeChanged) mData->playModeChanged(playMode);
}

void CoffeeMusicPanel::OnPlayingChanged(int, const EventArgs& args) {
    ShowLog("OnPlayingChanged");
    // An event without an int argument keeps the old index, but the list is still reset.
    if (const int* index = EventArg::Get<int>(args, 0)) curIdx = *index;
    ResetList();
}

NORVANE_REGISTER_PANEL(CoffeeMusicPanel)

}  // namespace Norvane
