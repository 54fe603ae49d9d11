/*
 * Shows a character's book and reports when the reader is done. OnShow uses one index to select
 * both the tab and the book, and taps on the tab group's object turn that book's pages. Both ways
 * to finish, the button and the confirmed prompt after the last page, end in Finish.
 */
#include "rooms/ReadBookPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "rooms/ChrReadBook.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ReadBookPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ReadBookPanelData>(data);
    backBtn = PanelParts::Get<TableGroup>(gameObject(), "backBtn");
    for (int i = 0; i < kBooks; ++i)
        chrBookLst[static_cast<std::size_t>(i)] = PanelParts::Get<ChrReadBook>(gameObject(), "chr" + std::to_string(i + 1));
    if (TableGroup* tabs = backBtn.Get()) {
        // One tab per character: the books are its views.
        if (tabs->tableChilds.empty())
            for (auto& book : chrBookLst)
                if (ChrReadBook* b = book.Get())
                    tabs->tableChilds.push_back({{}, b->gameObject()->GetOrAddComponent<TableView>(), {}});
        tabs->InitChild(0, [](int) {});
        // The object that holds the tabs also gets a button, so a tap on it can turn the page.
        bBackBtn = tabs->gameObject()->GetOrAddComponent<Engine::Button>();
    }
    finishReadBtn = PanelParts::Get<Engine::Button>(gameObject(), "finishReadBtn");
}

void ReadBookPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(bBackBtn.Get(), this, [this] {
        // The book is looked up at the tap, from the same chrId that OnShow used, so the visible
        // book turns.
        if (ChrReadBook* b = book(BookIndex(mData->chrId))) b->OnNextPageClick();
    });
    UIInput::AddOnClickEvent(finishReadBtn.Get(), this, [this] { Finish(); });
}

void ReadBookPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int index = BookIndex(mData->chrId);
    if (TableGroup* tabs = backBtn.Get()) tabs->SetTable(index);
    if (ChrReadBook* b = book(index)) b->Init(mData->content, mData->chrId, [this] { OnFinishedReading(); });
}

ChrReadBook* ReadBookPanel::book(int index) const {
    return index >= 0 && index < kBooks ? chrBookLst[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Asks before closing; any answer but OK leaves the book open. The Ref covers a screen destroyed
// while the prompt is up.
void ReadBookPanel::OnFinishedReading() {
    Engine::Ref<ReadBookPanel> self(this);
    MessageBox::ShowWithCancel("提示", DocModel::Instance().GetDocContentById(kFinishDoc), {}, {},
                               [self](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   if (ReadBookPanel* panel = self.Get()) panel->Finish();
                               });
}

void ReadBookPanel::Finish() {
    // Taken before CloseSelf so that the call below doesn't need the panel's data.
    auto callback = mData ? mData->callback : nullptr;
    CloseSelf(false);
    ShowLog("FinishedReading");
    if (callback) callback();
}

// Clears each book's own references before the panel drops its parts.
void ReadBookPanel::ClearUIComponents() {
    for (auto& b : chrBookLst)
        if (ChrReadBook* v = b.Get()) v->Clear();
    backBtn = nullptr;
    bBackBtn = nullptr;
    finishReadBtn = nullptr;
}

NORVANE_REGISTER_PANEL(ReadBookPanel)

}  // namespace Norvane
