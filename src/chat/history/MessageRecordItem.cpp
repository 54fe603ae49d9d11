/*
 * Fills one row of the chat history from a ChatRecord and passes star taps on to the dialogue
 * proxy. Bind finds the row's parts and is called by both InitItem and SetItemData, so either may
 * come first. A tap on the star only sends a request: the star sprite changes when the row is
 * given its data again.
 */
#include "chat/history/MessageRecordItem.h"

#include "chat/conversation/ChatSprites.h"
#include "chat/messages/DialogueModelChat.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void MessageRecordItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MessageRecordItem>(kTypeName);
}

void MessageRecordItem::Bind() {
    // dlgTitle_ stands for the whole set of parts: once it is found, later calls return at once,
    // and after Clear has reset it the next call looks them all up again.
    if (dlgTitle_) return;
    Engine::GameObject* go = gameObject();
    itemBtn = go->GetOrAddComponent<Engine::Button>();
    itembg_ = go->GetOrAddComponent<Engine::Image>();
    loveritembg_ = PanelParts::Get<Engine::GameObject>(go, "loveritembg");
    msgIcon_ = PanelParts::Get<Engine::Image>(go, "msgIcon");
    dlgTitle_ = PanelParts::Get<Engine::Text>(go, "dlgTitle");
    starBtn_ = PanelParts::Get<Engine::Button>(go, "starBtn");
}

void MessageRecordItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
    // Added here and not in SetItemData, which runs for each record shown and would add the
    // handler again.
    UIInput::AddOnClickUIEvent(starBtn_.Get(), this, [this] { OnStarBtnClick(); });
}

void MessageRecordItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    const ChatRecordPtr* given = std::any_cast<ChatRecordPtr>(&data);
    // Without a record the row keeps the one it had.
    if (!given || !*given) return;
    chatRecord = *given;
    proxy = ProxyManager::GetProxy<DialogueProxy>();
    if (Engine::Text* t = dlgTitle_.Get()) t->SetText(chatRecord->DlgName);
    if (Engine::Button* star = starBtn_.Get())
        ChatSprites::Set(star->gameObject()->GetOrAddComponent<Engine::Image>(),
                         proxy && proxy->CheckDlgStar(chatRecord->DlgId) ? kStarOn : kStarOff);
    if (Engine::GameObject* lover = loveritembg_.Get()) lover->SetActive(DialogueModelChat::IsLoverMsg(chatRecord->DlgId));
}

void MessageRecordItem::OnStarBtnClick() {
    // Null until SetItemData has been given a first record.
    if (!chatRecord) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(2115);
    if (DialogueProxy* p = ProxyManager::GetProxy<DialogueProxy>()) p->RequestStarChat(chatRecord->DlgId);
}

void MessageRecordItem::Clear() {
    starBtn_ = nullptr;
    itembg_ = nullptr;
    loveritembg_ = nullptr;
    msgIcon_ = nullptr;
    dlgTitle_ = nullptr;
}

Engine::Text* MessageRecordItem::dlgTitle() const { return dlgTitle_.Get(); }
Engine::Button* MessageRecordItem::starBtn() const { return starBtn_.Get(); }
Engine::GameObject* MessageRecordItem::loveritembg() const { return loveritembg_.Get(); }

}  // namespace Norvane
