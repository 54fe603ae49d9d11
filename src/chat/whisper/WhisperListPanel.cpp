/*
 * Shows a character's whispers in a recycling list and hands the chosen one back through a
 * callback. InitUI sets the list up empty with BuildRow as its row source, and OnShow then writes
 * the texts and sets the real count, which makes the list ask for rows. The whispers stay in a
 * vector the panel only points to, so that vector must outlive the panel's use of it.
 */
#include "chat/whisper/WhisperListPanel.h"

#include "chat/tables/WhisperInfoModel.h"
#include "chat/whisper/WhisperListItem.h"
#include "chat/whisper/WhisperPanel.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void WhisperListPanel::InitUI(const UIDataPtr& data) {
    if (auto given = UIData::As<WhisperListPanelData>(data)) mData = given;
    Engine::GameObject* go = gameObject();
    backBtn_ = PanelParts::Get<Engine::Button>(go, "backBtn");
    title_ = PanelParts::Get<Engine::Text>(go, "titleRoot/title");
    msgIntro_ = PanelParts::Get<Engine::Text>(go, "msgIntroBg/msgIntro");
    loopListView_ = PanelParts::Get<Engine::LoopListView>(go, "loopListView");
    // Zero rows at first: OnShow sets the count.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
}

void WhisperListPanel::RegisterUIEvent() { UIInput::AddOnClickUIEvent(backBtn_.Get(), this, [this] { CloseSelf(); }); }

void WhisperListPanel::ClearUIComponents() {
    backBtn_ = nullptr;
    title_ = nullptr;
    msgIntro_ = nullptr;
    loopListView_ = nullptr;
}

// A missing list counts as empty. The index checks in BuildRow and OnItemClick rely on this before
// they dereference whisperDatas.
int WhisperListPanel::Count() const { return mData->whisperDatas ? static_cast<int>(mData->whisperDatas->size()) : 0; }

void WhisperListPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto given = UIData::As<WhisperListPanelData>(data)) mData = given;
    const DocModel& docs = DocModel::Instance();
    // With ChrId 2, three whispers held and five in the table, this is Doc 1110 followed by "
    // 3/5".
    if (Engine::Text* t = title_.Get())
        t->SetText(docs.GetDocContentById(WhisperPanel::kListTitleDoc + mData->ChrId) +
                   fmt::format("  {}/{}", Count(), WhisperInfoModel::Instance().GetWhisperCountByChrId(mData->ChrId)));
    if (Engine::Text* t = msgIntro_.Get()) t->SetText(docs.GetDocContentById(WhisperPanel::kFirstVisitDoc + mData->ChrId));
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(Count());
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* WhisperListPanel::BuildRow(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= Count()) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRowTemplate);
    if (!item) return nullptr;
    item->gameObject()->SetName(fmt::format("WhisperListItem{}", index + 1));
    auto* row = item->gameObject()->GetOrAddComponent<WhisperListItem>();
    // List items are reused for other indices, so the click is wired only once per item. The
    // handler takes the index from the click rather than capturing the one it was built with.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(row);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any&) { OnItemClick(i); };
        item->SetInitHandlerCalled(true);
    }
    row->SetItemData((*mData->whisperDatas)[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void WhisperListPanel::OnItemClick(int index) {
    if (index < 0 || index >= Count()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(2116);
    // The whisper and the callback are copied out before CloseSelf, so nothing after the close
    // reads the panel's own data.
    auto chosen = (*mData->whisperDatas)[static_cast<std::size_t>(index)];
    auto callback = mData->callback;
    CloseSelf();
    if (callback) callback(chosen);
}

Engine::Text* WhisperListPanel::title() const { return title_.Get(); }
Engine::Text* WhisperListPanel::msgIntro() const { return msgIntro_.Get(); }
Engine::LoopListView* WhisperListPanel::loopListView() const { return loopListView_.Get(); }

NORVANE_REGISTER_PANEL(WhisperListPanel)

}  // namespace Norvane
