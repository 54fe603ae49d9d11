/*
 * Shows the offered answers in fixed slots and reports the tapped one through itemCallback.
 * SetTable copies the list into comments and fills the slots from it; OnItemClick checks its index
 * against the same list. _CurIdx remembers the choice across refills until Reset or Init sets it
 * back to -1. The waiting mark also serves as state: while it is active, the next non-empty list
 * fades in.
 */
#include "chat/conversation/MessageChatChooseOptionStatus.h"

#include "chat/conversation/ChatOptionItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void MessageChatChooseOptionStatus::Bind() {
    if (OptionList_) return;
    Engine::GameObject* go = gameObject();
    OptionList_ = PanelParts::Get<Engine::CanvasGroup>(go, "OptionList");
    static constexpr const char* kPaths[kItems] = {"OptionList/chatOptionItem1", "OptionList/chatOptionItem2",
                                                   "OptionList/chatOptionItem3"};
    for (int k = 0; k < kItems; ++k) ChatOptionItems_[k] = PanelParts::Get<ChatOptionItem>(go, kPaths[k]);
    msgAnswer_ = PanelParts::Get<Engine::GameObject>(go, "msgAnswer");
}

ChatOptionItem* MessageChatChooseOptionStatus::ChatItem(int i) const {
    // Any index outside 0 to 2 gives null, as does a slot whose item was not found.
    return i >= 0 && i < kItems ? ChatOptionItems_[i].Get() : nullptr;
}

void MessageChatChooseOptionStatus::Init(MessageChatPanel* parent) {
    _Parent = parent;
    Bind();
    _CurIdx = -1;
    for (int k = 0; k < kItems; ++k) {
        ChatOptionItem* item = ChatOptionItems_[k].Get();
        if (!item) continue;
        item->Init();
        // The slots start hidden and stay so until SetTable brings answers.
        item->SetData(false, std::string());
        UIInput::AddOnClickEvent(item->itemBtn(), this, [this, k] { OnItemClick(k); }, true);
    }
    if (Engine::GameObject* mark = msgAnswer_.Get()) mark->SetActive(true);
}

void MessageChatChooseOptionStatus::SetTable(bool active, const std::any& data1, const std::any&) {
    gameObject()->SetActive(active);
    if (!active) return;
    const auto* list = std::any_cast<std::vector<Comment>>(&data1);
    // Data without a comment list leaves the shown answers alone. An empty list is different: it
    // passes this check and hides all slots.
    if (!list) return;
    comments = *list;
    if (!comments.empty()) {
        Engine::GameObject* mark = msgAnswer_.Get();
        // The mark is still active only if no answers were up before, so a refill of visible
        // answers does not fade again. The old fade is killed first, or it would go on driving the
        // same alpha.
        if (mark && mark->activeSelf()) {
            Engine::Tweens::Kill(kFadeTag);
            if (Engine::CanvasGroup* group = OptionList_.Get()) {
                group->SetAlpha(0);
                Engine::UiTweens::Fade(group, 1, 1.5f).SetEase(Engine::Ease::InBack).SetId(kFadeTag);
            }
        }
        if (mark) mark->SetActive(false);
    }
    for (int k = 0; k < kItems; ++k) {
        ChatOptionItem* item = ChatOptionItems_[k].Get();
        if (!item) continue;
        // With two answers, slots 0 and 1 are filled and slot 2 is hidden; with five, the last two
        // have no slot.
        const bool has = k < static_cast<int>(comments.size());
        item->SetData(has, has ? comments[static_cast<std::size_t>(k)].text : std::string());
    }
    // SetData has just enabled every button, so the earlier choice is applied again, including its
    // callback. With _CurIdx at -1 this does nothing.
    OnItemClick(_CurIdx);
}

void MessageChatChooseOptionStatus::OnItemClick(int index) {
    // Limits the index to answers that have both a slot and a text: five comments give 3, one
    // gives 1.
    const int shown = std::min<int>(kItems, static_cast<int>(comments.size()));
    if (index < 0 || index >= shown) return;
    Engine::Log::Info("OnItemClick {}", index);
    _CurIdx = index;
    if (itemCallback) itemCallback(index, comments[static_cast<std::size_t>(index)].text);
    for (int k = 0; k < shown; ++k)
        if (ChatOptionItem* item = ChatOptionItems_[k].Get()) item->OnClick(k == index);
}

void MessageChatChooseOptionStatus::SetContent(const std::string& text, bool) {
    if (text.empty()) Reset();
}

void MessageChatChooseOptionStatus::Reset() {
    _CurIdx = -1;
    // Clears the choice but leaves comments and the visible slots as they are. Showing the mark
    // makes the next list fade in.
    for (int k = 0; k < kItems; ++k)
        if (ChatOptionItem* item = ChatOptionItems_[k].Get()) item->OnClick(false);
    Engine::Log::Info("Reset");
    if (Engine::GameObject* mark = msgAnswer_.Get()) mark->SetActive(true);
}

void MessageChatChooseOptionStatus::OnDisable() {
    // A fade cut off halfway would leave the group partly transparent the next time it is shown,
    // so alpha goes back to 1.
    Engine::Tweens::Kill(kFadeTag);
    if (Engine::CanvasGroup* group = OptionList_.Get()) group->SetAlpha(1);
}

void MessageChatChooseOptionStatus::OnBeforeDestroy() { Engine::Tweens::Kill(kFadeTag); }

void MessageChatChooseOptionStatus::Clear() {
    OptionList_ = nullptr;
    for (auto& item : ChatOptionItems_) item = nullptr;
    msgAnswer_ = nullptr;
}

Engine::GameObject* MessageChatChooseOptionStatus::msgAnswer() const { return msgAnswer_.Get(); }
Engine::CanvasGroup* MessageChatChooseOptionStatus::OptionList() const { return OptionList_.Get(); }

}  // namespace Norvane
