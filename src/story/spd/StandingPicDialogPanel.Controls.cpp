// The player's controls besides advancing: the backlog view, hiding the interface to look at the
// picture, and the step in which the player names the player character.
#include "story/spd/StandingPicDialogPanel.h"

#include "story/simple/ChatLogItem.h"
#include "story/spd/SPDialogProxy.h"
#include "story/spd/SPDialogViewHelp.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "account/PlayerChanges.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/ErrorCodeModel.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIRows.h"

#include <fmt/format.h>

namespace Norvane {

using spdview::SetShown;

// ---- backlog ----

void StandingPicDialogPanel::AddLogs(int chrId, const std::string& text, bool isRole, bool isPlayer, int voiceId) {
    // The overload by id looks up the name in the character table and hands everything else on to
    // the overload by name. An id without a row adds nothing to the log.
    if (const Character* row = CharacterModel::Instance().GetCharacterById(chrId)) AddLogs(row->name, text, isRole, isPlayer, voiceId);
}

// ShowBacklog is handed chatLogs anew at each opening, so lines added since the last look are part
// of what it gets.
void StandingPicDialogPanel::OnChatRecordBtnClick() {
    SetShown(chatLogView_.Get(), true);
    ChatLogItem::ShowBacklog(chat_log_temple_.Get(), chatLogs, chatLogScrollView_.Get());
}

// Closing hides the view and leaves chatLogs untouched.
void StandingPicDialogPanel::CloseChatLogView() { SetShown(chatLogView_.Get(), false); }

// ---- hiding the interface ----

void StandingPicDialogPanel::OnHideClick() {
    // hideStates has no value until the interface is first hidden. OnHideCoverClick uses that to
    // tell that there is nothing to restore.
    if (!hideStates) hideStates.emplace();
    // Just the Image component is switched off. The button's object stays active, so
    // OnHideCoverClick can find the same component and switch it on again.
    if (Engine::Button* button = hide_.Get())
        if (auto* picture = button->gameObject()->GetComponent<Engine::Image>()) picture->SetEnabled(false);
    SetShown(hide_cover_.Get(), true);
    hideStates->clear();
    // The states are stored by place, so this list must keep the same order and length as the one
    // in OnHideCoverClick. With the record button already hidden, the stored states are true,
    // false, true.
    for (Engine::GameObject* part : {back_ ? back_->gameObject() : nullptr,
                                     chatRecordBtn_ ? chatRecordBtn_->gameObject() : nullptr,
                                     content_ ? content_->gameObject() : nullptr}) {
        // The state is read before the part is hidden. A missing part still stores false, which
        // keeps the later places in step.
        hideStates->push_back(part && part->activeSelf());
        SetShown(part, false);
    }
}

void StandingPicDialogPanel::OnHideCoverClick() {
    if (Engine::Button* button = hide_.Get())
        if (auto* picture = button->gameObject()->GetComponent<Engine::Image>()) picture->SetEnabled(true);
    SetShown(hide_cover_.Get(), false);
    if (!hideStates) return;
    // The restore loop works on a copy, so hideStates can change while parts are being shown
    // without upsetting the loop.
    const std::vector<bool> states = *hideStates;
    std::size_t i = 0;
    for (Engine::GameObject* part : {back_ ? back_->gameObject() : nullptr,
                                     chatRecordBtn_ ? chatRecordBtn_->gameObject() : nullptr,
                                     content_ ? content_->gameObject() : nullptr}) {
        // A part that was hidden before OnHideClick stays hidden. After the states have been
        // cleared the size is 0, and a further click changes none of the parts.
        if (i < states.size()) SetShown(part, states[i]);
        ++i;
    }
    hideStates->clear();
}

// ---- the naming step ----

bool StandingPicDialogPanel::IsRenameStep() const {
    // A replayed record never stops for naming, and the step needs both a loaded dialogue and a
    // current node.
    if (!mData || mData->isRecord || !proxy || !curBlockNode) return false;
    const ConstDataModel& consts = ConstDataModel::Instance();
    // Both ids come from the constants table and both must match, so the step belongs to one node
    // of one dialogue.
    return proxy->SData().Id == consts.GetIntById(kRenameDialogConst) && curBlockNode->ID == consts.GetIntById(kRenameNodeConst);
}

void StandingPicDialogPanel::OpenRenameView() {
    if (Engine::RawImage* cover = rename_view_cover_.Get()) UIBlur::GenerateBlurBackground(cover, false);
    // A warning left by an earlier refusal is taken away before the view appears.
    SetShown(rename_view_name_warning_.Get(), false);
    SetShown(rename_view_.Get(), true);
}

void StandingPicDialogPanel::OnRenameViewOkClick() {
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common) return;
    // The text goes out as typed, and a missing input field sends an empty name. Whether the name
    // is accepted is decided by the reply.
    const std::string name = rename_view_new_name_ ? rename_view_new_name_->text() : std::string();
    // The reply may arrive after the panel is gone. The reference then yields null and the reply
    // is dropped.
    Engine::Ref<StandingPicDialogPanel> self(this);
    PlayerChanges::RequestChangeNickName(*common, name, true, [self](const RecordPtr& reply) {
        if (StandingPicDialogPanel* p = self.Get()) p->OnReceivedChangeNickName(reply);
    });
}

void StandingPicDialogPanel::OnReceivedChangeNickName(const RecordPtr& reply) {
    // A null reply or one of another type becomes null here and is handled below as a refusal with
    // the code -1.
    auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeNickName::response>(reply);
    if (rsp && rsp->result() == 0) {
        SetShown(rename_view_.Get(), false);
        if (m_curLinkPort) {
            // The link is copied because NextNode may replace m_curLinkPort while it is still
            // using its argument.
            const ArticleDialog::LinkPort link = *m_curLinkPort;
            NextNode(link);
        }
        return;
    }
    // The view stays open for another try; a refusal the error table does not know shows its code.
    const int result = rsp ? rsp->result() : -1;
    const ErrorCode* row = ErrorCodeModel::Instance().GetErrorCodeById(result);
    if (Engine::Text* warning = rename_view_name_warning_.Get()) {
        warning->SetText(row ? row->cnDesc : fmt::format("{0}", result));
        warning->gameObject()->SetActive(true);
    }
}

}  // namespace Norvane
