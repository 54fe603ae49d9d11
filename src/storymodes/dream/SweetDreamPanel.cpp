/*
 * Lists the player's sweet dreams and plays the one they confirm. OnShow takes the records from
 * EDSProxy and sets the row count, after which the list view asks OnGetItemByIndex for each row it
 * needs. A tap leads through a confirmation box and the loading screen to PlaySweetDream, which
 * opens the story panel. From the box onwards the callbacks carry the record itself and not the
 * panel, so they don't depend on this panel still being there.
 */
#include "storymodes/dream/SweetDreamPanel.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "protocol/SprotoType/DreamData.h"
#include "story/eds/DialogueStoryPanel.h"
#include "story/eds/DialogueStoryPanelData.h"
#include "story/eds/EDSProxy.h"
#include "story/eds/EdsModel.h"
#include "storymodes/dream/DreamModel.h"
#include "storymodes/dream/SweetDreamItem.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SweetDreamPanel)

void SweetDreamPanel::InitUI(const UIDataPtr& /*data*/) {
    // The back button's callback holds a reference it checks on use, so a tap after the panel is
    // gone does nothing.
    Engine::Ref<SweetDreamPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* p = self.Get()) p->CloseSelf(true);
                                                      }),
                                     transform());
    list_ = PanelParts::Get<Engine::LoopListView>(gameObject(), "sweetDreamLoopList");
    // The list starts with 0 rows because the records are read only in OnShow, which then sets the
    // real count.
    if (auto* list = list_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
    else ShowLog("no sweetDreamLoopList");
}

void SweetDreamPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const auto* eds = ProxyManager::GetProxy<EDSProxy>();
    // Read again on each showing; without the proxy the list becomes empty and doesn't keep the
    // earlier records.
    sweetDreamDatas_ = eds ? eds->GetSweetDream() : std::vector<std::shared_ptr<SprotoType::DreamData>>{};
    if (auto* list = list_.Get()) {
        list->SetListItemCount(static_cast<int>(sweetDreamDatas_.size()), true);
        // A record can change while the number of records stays the same, so the visible rows are
        // filled again as well.
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* SweetDreamPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    // The list view may ask for an index outside the records or for a null record; returning null
    // means there is no row for it.
    if (index < 0 || index >= static_cast<int>(sweetDreamDatas_.size()) || !sweetDreamDatas_[static_cast<std::size_t>(index)])
        return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRow);
    auto* row = item ? item->GetComponent<SweetDreamItem>() : nullptr;
    if (!row) return item;
    // The list view reuses its items, so the one-time setup is guarded by the item's own flag. The
    // click handler takes the index from its argument and doesn't capture the one at hand, which
    // would be wrong once the item shows another record.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any&) { OnItemClick(i); };
    }
    // Runs for new and reused items alike. The current index -1 matches no row, so none counts as
    // selected.
    row->SetItemData(sweetDreamDatas_[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void SweetDreamPanel::OnItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(sweetDreamDatas_.size())) return;
    std::shared_ptr<SprotoType::DreamData> record = sweetDreamDatas_[static_cast<std::size_t>(index)];
    const Dream* dream = record ? DreamModel::Instance().GetDreamById(record->id()) : nullptr;
    if (!dream) {
        ShowLog("no sweet dream row for record " + std::to_string(record ? record->id() : 0));
        return;
    }
    const int character = dream->character;
    // The callback captures the record and the character by value and leaves out `this`, so the
    // answer can arrive after the panel has closed.
    MessageBox::ShowWithCancel(dream->name, dream->describe, kEnter, DocModel::Instance().GetDocContentById(kDocCancel),
                               [record, character](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   auto loading = std::make_shared<LoadingPanelData>();
                                   loading->SceneName = SceneOf(*record, character);
                                   // Runs from the loading screen. Hiding comes first, since
                                   // PlaySweetDream opens the story panel and that one must stay
                                   // visible.
                                   loading->callback = [record] {
                                       UIMgr::HideAllShow();
                                       PlaySweetDream(record);
                                   };
                                   UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, loading);
                               });
}

// Prefers the scene of the dream's story. If the dream row or the story row is missing, or its
// sceneRes is empty, the character's current scene is used, so the loading screen still has one to
// load.
std::string SweetDreamPanel::SceneOf(const SprotoType::DreamData& record, int character) {
    const Dream* dream = DreamModel::Instance().GetDreamById(record.id());
    const Eds* scene = dream ? EdsModel::Instance().GetRes(dream->edsID) : nullptr;
    return scene && !scene->sceneRes.empty() ? scene->sceneRes : TimeManager::GetCurrentScene(character);
}

void SweetDreamPanel::PlaySweetDream(std::shared_ptr<SprotoType::DreamData> record) {
    // Looks the row up again, because only the record travels through the loading callback;
    // without a row nothing opens.
    const Dream* dream = record ? DreamModel::Instance().GetDreamById(record->id()) : nullptr;
    if (!dream) return;
    auto data = std::make_shared<DialogueStoryPanelData>();
    data->WhereIsFrom = EDSFromType::SweetDream;
    // A character missing from the table isn't fatal: the story still opens, with the data's
    // default character.
    if (const Character* row = CharacterModel::Instance().GetCharacterById(dream->character)) data->character = *row;
    data->edsId = dream->edsID;
    data->dreamData = record;
    UIMgr::OpenPanel<DialogueStoryPanel>(UILevel::Level1, data);
}

Engine::LoopListView* SweetDreamPanel::sweetDreamLoopList() const { return list_.Get(); }

// With the reference dropped, OnShow still reads the records but leaves the list alone until
// InitUI binds it again.
void SweetDreamPanel::ClearUIComponents() { list_ = nullptr; }

}  // namespace Norvane
