/*
 * Shows one dialogue as a row whose text, colour, finish mark and tap action are chosen together
 * from the player's record of it. Init takes the record from DialogueProxy and the name from the
 * DialogueModel table, then follows one of three branches: no record, a record in state 0, or a
 * record in another state. Each branch sets text, colour and mark anew, so none of them relies on
 * what an earlier Init left.
 */
#include "cards/collection/CardsDetailTopicView.h"

#include "ui/panels/PanelParts.h"
#include "chat/history/MessageRecordChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DialogData.h"
#include "tables/DialogueModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

// Colour channels run from 0 to 1. The float divisor matters: 106 / 255 in integers would be 0,
// not about 0.42.
constexpr Engine::Color kOpenColour{106 / 255.0f, 120 / 255.0f, 122 / 255.0f, 1};
constexpr Engine::Color kFinishedColour{53 / 255.0f, 71 / 255.0f, 81 / 255.0f, 1};

}  // namespace

void CardsDetailTopicView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    bg = PanelParts::Get<Engine::GameObject>(go, "bg");
    button = PanelParts::Get<Engine::Button>(go, "button");
    finish_bg = PanelParts::Get<Engine::GameObject>(go, "finish_bg");
    topic = PanelParts::Get<Engine::Text>(go, "topic");
}

void CardsDetailTopicView::Init(int dialogueId) {
    Bind();
    const DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    // A missing proxy gives a null record, so the row then looks like a topic the player does not
    // have.
    DialogueProxy::Dialog record = dialogues ? dialogues->GetDialogueData(dialogueId) : nullptr;
    const Dialogue* row = DialogueModel::Instance().GetDialogueInfo(dialogueId);
    // A dialogue without a table row shows its id instead: 1203 reads "1203".
    const std::string name = row ? row->name : std::to_string(dialogueId);
    if (!record) {
        PanelParts::SetText(topic, "???");
        if (topic) topic->SetColor(kOpenColour);
        PanelParts::SetShown(finish_bg, false);
        UIInput::AddOnClickEvent(button, this, [] { MessageTips::Show(kNotYetDoc); }, true);
    } else if (record->state() == 0) {
        PanelParts::SetText(topic, name);
        if (topic) topic->SetColor(kOpenColour);
        PanelParts::SetShown(finish_bg, false);
        UIInput::AddOnClickEvent(button, this, [] { MessageTips::Show(kNotFinishedDoc); }, true);
    } else {
        PanelParts::SetText(topic, name);
        if (topic) topic->SetColor(kFinishedColour);
        PanelParts::SetShown(finish_bg, true);
        // The replay of the finished chat (the chat feature's screen).
        UIInput::AddOnClickEvent(button, this, [dialogueId] {
            // The proxy and the chat record are fetched at the tap, not in Init; the lambda
            // carries only the id, so it holds no pointer from the time the row was filled.
            const DialogueProxy* chats = ProxyManager::GetProxy<DialogueProxy>();
            if (!chats) return;
            auto data = std::make_shared<MessageRecordChatPanelData>();
            data->MsgList = chats->GetChatRecord(dialogueId);
            UIMgr::OpenPanel<MessageRecordChatPanel>(UILevel::Level2, data);
        }, true);
    }
}

}  // namespace Norvane
