/*
 * Shows a list of dream meetings, two to a row, and lets the player pick one and ask to enter it.
 * The meetings come with the open data, and the loop list asks for its rows one at a time, so
 * cells are filled only when a row is needed. A tap stores the meeting's index and refreshes the
 * shown rows. The enter button then checks that index, the dialogue and the player's energy before
 * a confirmation box appears.
 */
#include "storymodes/dream/DreamPanel.h"

#include "core/boot/GlobalData.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "player/PlayerInfoProxy.h"
#include "tables/DialogueModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamPanel)

int DreamPanel::RowCount(int meetings) { return meetings <= 0 ? 0 : (meetings + ItemCountPerRow - 1) / ItemCountPerRow; }

// Returns a reference, so the case without data needs an empty list that outlives the call; hence
// the static one.
const std::vector<DreamDungonData>& DreamPanel::meetings() const {
    static const std::vector<DreamDungonData> none;
    return mData ? mData->dreamData : none;
}

// Open data that is missing or of another type is replaced by an empty record, which reads as a
// list without meetings.
void DreamPanel::TakeData(const UIDataPtr& data) {
    mData = UIData::As<DreamPanelData>(data);
    if (!mData) mData = std::make_shared<DreamPanelData>();
}

void DreamPanel::InitUI(const UIDataPtr& data) {
    TakeData(data);
    list_ = PanelParts::Get<Engine::LoopListView>(gameObject(), "scrollView_TopToBottom");
    if (auto* list = list_.Get()) {
        // The list starts with no rows and gets its real count on the next line, once the row
        // callback is in place.
        list->InitListView(0, [this](Engine::LoopListView* view, int row) { return OnGetItemByIndex(view, row); });
        list->SetListItemCount(RowCount(static_cast<int>(meetings().size())), true);
        list->RefreshAllShownItem();
    }
}

void DreamPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    TakeData(data);
    // With no meetings there is nothing to enter, so the button is hidden.
    if (auto* enter = PanelParts::Get<Engine::GameObject>(gameObject(), "enterBtn")) enter->SetActive(!meetings().empty());
}

void DreamPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "closeBtn"), this, [this] { CloseSelf(false); }, true);
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "enterBtn"), this, [this] { OnEnterClick(); }, true);
}

Engine::LoopListViewItem* DreamPanel::OnGetItemByIndex(Engine::LoopListView* view, int row) {
    const int n = static_cast<int>(meetings().size());
    if (row < 0 || row >= RowCount(n)) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRow);
    if (!item) return nullptr;
    auto* line = item->gameObject()->GetOrAddComponent<MultiDataItem>();
    // Row objects are reused, so the cells are collected only when the row has none yet.
    if (line->items.empty()) line->GetChild();
    // Read before the flag is set below: InitItem must run once for each row object and not at
    // every refill.
    const bool first = !item->isInitHandlerCalled();
    item->SetInitHandlerCalled(true);
    for (int k = 0; k < ItemCountPerRow && k < static_cast<int>(line->items.size()); ++k) {
        ItemDataView* cell = line->items[static_cast<std::size_t>(k)].Get();
        if (!cell) continue;
        if (first) cell->InitItem();
        // With three meetings, row 1 covers indexes 2 and 3; 3 is past the end, so that cell is
        // hidden. A reused cell may have been hidden before, which is why a filled one is switched
        // on again.
        const int index = row * ItemCountPerRow + k;
        if (index >= n) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        cell->onItemClick = [this](int i, const std::any&) { Select(i); };
        cell->gameObject()->SetActive(true);
        cell->SetItemData(meetings()[static_cast<std::size_t>(index)], index, CurrentIndex);
    }
    return item;
}

// The index is stored before the refresh, because refilling the rows passes CurrentIndex to every
// cell.
void DreamPanel::Select(int index) {
    CurrentIndex = index;
    if (auto* list = list_.Get()) list->RefreshAllShownItem();
}

void DreamPanel::OnEnterClick() {
    // Covers both no selection yet and an index beyond the current list.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(meetings().size())) return;
    const int dlgId = meetings()[static_cast<std::size_t>(CurrentIndex)].dlgId;
    const std::string confirm = DocModel::Instance().GetDocContentById(kDocConfirm);
    // The dialogue is looked up before the energy, so a missing one is reported even to a player
    // who is short of energy.
    if (DialogueModel::Instance().HasDialogue(dlgId)) {
        const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // A missing player service counts as too little energy.
        if (!player || !player->CanDreamDungon()) {
            MessageTips::Show(DocModel::Instance().GetDocContentById(kDocNoEnergy));
            return;
        }
        // Without a current character the box names nobody.
        const auto& current = GlobalData::curCharacter();
        MessageBox::ShowWithCancel("前往会面", "前往与" + (current ? current->name : std::string()) + "会面?", confirm,
                                   DocModel::Instance().GetDocContentById(kDocCancel), [](MsgBoxBtnType) {});
    } else {
        const std::string text = "未找到对应的对话 id = " + std::to_string(dlgId);
        MessageBox::Show("错误提示", text, confirm);
        Engine::Log::Error("{}", text);
    }
    ShowLog("OnDreamDungonItemClick " + std::to_string(CurrentIndex));
}

Engine::LoopListView* DreamPanel::list() const { return list_.Get(); }

void DreamPanel::ClearUIComponents() { list_ = nullptr; }

}  // namespace Norvane
