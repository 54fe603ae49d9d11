/*
 * Lists the phone-chat topics of one dream card and opens the record of a finished one. InitUI
 * walks the card's chapters, pairs each topic's table row with the player's own record of it,
 * keeps the pairs in topics_, and fills one row per pair from the template. Whether a topic is
 * done is settled while drawing, and the row's click handler keeps that answer, so progress made
 * while the pop-up is open shows after the next build.
 */
#include "storymodes/dream/DreamCardInfoPanel.h"

#include "chat/history/MessageRecordChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DialogData.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamChapterModel.h"
#include "storymodes/dream/DreamDialogInfoView.h"
#include "tables/DialogueModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamCardInfoPanel)

void DreamCardInfoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamCardInfoPanelData>(data);
    // Missing or wrongly typed data becomes an empty object, so mData can be read from here on and
    // the case ends in the null card check below.
    if (!mData) mData = std::make_shared<DreamCardInfoPanelData>();
    Engine::GameObject* root = gameObject();
    BindPopup();
    temple_ = PanelParts::Get<DreamDialogInfoView>(root, "content/topics/info_temple");
    const DreamCard* card = mData->data;
    if (!card) {
        ShowLog("opened without a card");
        return;
    }
    if (auto* title = PanelParts::Get<Engine::Text>(root, "content/title")) title->SetText(card->name);

    const DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    topics_.clear();
    for (const DreamChapter* chapter : DreamChapterModel::Instance().GetDreamChaptersById(card->id)) {
        // A chapter whose dialogue id is not in the table gets no row, so there can be fewer
        // topics than chapters and a row index is not a chapter number.
        if (!DialogueModel::Instance().GetDialogueFastByDlgId(chapter->dialogue)) continue;
        topics_.push_back({DialogueModel::Instance().GetDialogueInfo(chapter->dialogue),
                           dialogues ? dialogues->GetDialogueData(chapter->dialogue) : nullptr});
    }
    UIRows::FillGroupView<DreamDialogInfoView>(temple_.Get(), static_cast<int>(topics_.size()), [this](int i, DreamDialogInfoView* view) {
        view->Bind();
        // Copied, because the click handler below keeps the topic after this call, when a
        // reference into topics_ could dangle once the vector is refilled.
        const DialogueInfo topic = topics_[static_cast<std::size_t>(i)];
        // No record counts as not done. The click handler relies on this: when done is true,
        // topic.info is not null.
        const bool done = topic.info && topic.info->state() >= 1;
        if (auto* bg = view->bg.Get()) bg->SetColor(done ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1));
        if (auto* icon = view->icon.Get()) icon->SetActive(done);
        if (auto* text = view->text.Get()) text->SetText(topic.info && topic.data ? topic.data->name : "???");
        UIInput::AddOnClickEvent(view->button.Get(), this, [topic, done] {
            if (!done) {
                MessageTips::Show(DocModel::Instance().GetDocContentById(kDocNotDone));
                return;
            }
            // Fetched again at the time of the click instead of reusing the pointer from drawing;
            // without the service the tap does nothing.
            const DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>();
            if (!proxy) return;
            auto open = std::make_shared<MessageRecordChatPanelData>();
            open->MsgList = proxy->GetChatRecord(topic.info->id());
            UIMgr::OpenPanel<MessageRecordChatPanel>(UILevel::Level2, open, {}, {}, false, false);
        }, true);
    });
}

std::vector<DreamDialogInfoView*> DreamCardInfoPanel::Rows() const {
    return RowsBeside(temple_.Get());
}

void DreamCardInfoPanel::ClearUIComponents() {
    DreamPopupPanel::ClearUIComponents();
    temple_ = nullptr;
}

}  // namespace Norvane
