/*
 * Fills one recycled topic row from a DialogueInfo. SetItemData looks up the dialogue by id and
 * derives the name, icon and marks from it, while the chosen look comes from comparing the row's
 * index with the current one. The dialogue pointer belongs to the table, not to the row.
 */
#include "chat/conversation/ChatStoryItem.h"

#include "chat/conversation/ChatSprites.h"
#include "chat/messages/DialogueModelChat.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "tables/DialogueModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChatStoryItem::Bind() {
    // storyDesc_ stands for the whole set: once it is found, the other parts are not searched for
    // again.
    if (storyDesc_) return;
    Engine::GameObject* go = gameObject();
    itemBtn = go->GetOrAddComponent<Engine::Button>();
    storyDesc_ = PanelParts::Get<Engine::Text>(go, "storyDesc");
    type_ = PanelParts::Get<Engine::Image>(go, "type");
    loverbg_ = PanelParts::Get<Engine::GameObject>(go, "loverbg");
    disableImg_ = PanelParts::Get<Engine::GameObject>(go, "disableImg");
    newTips_ = PanelParts::Get<Engine::GameObject>(go, "newTips");
}

void ChatStoryItem::InitItem() {
    // Bound before the base call, so itemBtn is already set when the base class sets up the row.
    Bind();
    ItemDataView::InitItem();
}

int ChatStoryItem::DlgId() const { return _Dialogue ? _Dialogue->dlgid : -1; }

void ChatStoryItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for other data instead of throwing. Such a row has
    // an empty name, id -1, the daily icon and no marks.
    const auto* info = std::any_cast<DialogueInfo>(&data);
    _DialogueInfo = info ? *info : DialogueInfo{};
    _Dialogue = info ? DialogueModel::Instance().GetDialogueFastByDlgId(info->dialogId) : nullptr;
    // Every visible part is set on each call, since a recycled row still carries the look of its
    // previous topic.
    const bool chosen = index == curIdx;
    if (Engine::Button* b = itemBtn.Get()) b->SetInteractable(!chosen);
    if (Engine::GameObject* d = disableImg_.Get()) d->SetActive(chosen);
    if (Engine::Text* t = storyDesc_.Get()) t->SetText(_Dialogue ? _Dialogue->name : std::string());
    // Types 1 and 2 have their own icons; all others, such as 3, 6 or the 0 of a missing dialogue,
    // take the daily one.
    const int kind = _Dialogue ? _Dialogue->type : 0;
    ChatSprites::Set(type_.Get(), kind == 1   ? "Message_icon_divingtopic"
                                  : kind == 2 ? "Message_icon_eventtopic"
                                              : "Message_icon_dailytopic");
    // Read after _Dialogue is set above; -1 keeps both lookups below from running.
    const int dlgid = DlgId();
    if (Engine::GameObject* l = loverbg_.Get()) l->SetActive(dlgid != -1 && DialogueModelChat::IsLoverMsg(dlgid));
    if (Engine::GameObject* n = newTips_.Get())
        n->SetActive(dlgid != -1 && ServerRedPoints::CheckRedPoint(RedPointModuleType::Dialogue, dlgid));
}

void ChatStoryItem::OnRecycle() {
    if (Engine::GameObject* d = disableImg_.Get()) d->SetActive(false);
}

void ChatStoryItem::Clear() {
    // With storyDesc_ empty, the next Bind searches for all parts again.
    storyDesc_ = nullptr;
    type_ = nullptr;
    loverbg_ = nullptr;
    disableImg_ = nullptr;
    newTips_ = nullptr;
}

Engine::Text* ChatStoryItem::storyDesc() const { return storyDesc_.Get(); }
Engine::Image* ChatStoryItem::type() const { return type_.Get(); }
Engine::GameObject* ChatStoryItem::loverbg() const { return loverbg_.Get(); }
Engine::GameObject* ChatStoryItem::disableImg() const { return disableImg_.Get(); }
Engine::GameObject* ChatStoryItem::newTips() const { return newTips_.Get(); }

}  // namespace Norvane
