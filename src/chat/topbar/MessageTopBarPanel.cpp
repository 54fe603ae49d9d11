/*
 * Panel events only raise NeedCheck; the work happens in a coroutine that OnShow starts and that
 * calls Check at a fixed interval. Check lets LoadData move new uuids into the two waiting lists,
 * then hands one list to Announce, which sends out a bar. The shown caches are filled on queueing,
 * so a uuid dropped from a list is not collected again as new. targetAlpha ties the bars to the
 * mask: Announce adds 1, the bar's finish callback takes it off, and Update eases the mask towards
 * it.
 */
#include "chat/topbar/MessageTopBarPanel.h"

#include "chat/contacts/MessageListPanel.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "chat/topbar/ItemTypeMsg.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "mainscreen/MainPanel.h"
#include "protocol/SprotoType/DialogData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/StaticDataManager.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>

namespace Norvane {

void MessageTopBarPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MessageTopBarPanelData>(data);
    // Missing data, or data of another type, is replaced by a default object, so mData is never
    // null after this.
    if (!mData) mData = std::make_shared<MessageTopBarPanelData>();
    SetLayerSortIndex(kSortIndex);
    dialogueProxy = ProxyManager::GetProxy<DialogueProxy>();
    Engine::GameObject* go = gameObject();
    bgmask_ = PanelParts::Get<Engine::Image>(go, "bgmask");
    itemTypeMsg1_ = PanelParts::Get<ItemTypeMsg>(go, "itemTypeMsg1");
    itemTypeMsg2_ = PanelParts::Get<ItemTypeMsg>(go, "itemTypeMsg2");
    itemTypeDlg1_ = PanelParts::Get<ItemTypeMsg>(go, "itemTypeDlg1");
    itemTypeDlg2_ = PanelParts::Get<ItemTypeMsg>(go, "itemTypeDlg2");
    for (ItemTypeMsg* b : {itemTypeMsg1_.Get(), itemTypeMsg2_.Get(), itemTypeDlg1_.Get(), itemTypeDlg2_.Get()})
        if (b) b->Init();
    if (Engine::Image* mask = bgmask_.Get()) {
        Engine::Color c = mask->color();
        c.a = 0;
        mask->SetColor(c);
        // The mask is only a visual: taking no raycasts, it leaves the main screen's buttons
        // usable while a bar is out.
        mask->SetRaycastTarget(false);
    }
}

void MessageTopBarPanel::RegisterUIEvent() {
    subscriptions_.Listen<&MessageTopBarPanel::OnPanelShowEvent>(GameSystemEvents::OnPanelShow, this);
    subscriptions_.Listen<&MessageTopBarPanel::OnAnyChange>(GameSystemEvents::OnPanelHide, this);
    subscriptions_.Listen<&MessageTopBarPanel::OnPanelCloseEvent>(GameSystemEvents::OnPanelClose, this);
    subscriptions_.Listen<&MessageTopBarPanel::OnAnyChange>(GameSystemEvents::OnPanelUpdate, this);
    subscriptions_.Listen<&MessageTopBarPanel::OnAnyChange>(GameSystemEvents::OnReceivedServerRequest, this);
}

void MessageTopBarPanel::ClearUIComponents() {
    for (ItemTypeMsg* b : {itemTypeMsg1_.Get(), itemTypeMsg2_.Get(), itemTypeDlg1_.Get(), itemTypeDlg2_.Get()})
        if (b) b->Clear();
    bgmask_ = nullptr;
}

void MessageTopBarPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Showing the panel again must not leave two loops running, so the former one is stopped
    // first.
    if (checking_) StopCoroutine(checking_);
    checking_ = StartCoroutine(Checking());
    NeedCheck = true;
}

Engine::Routine MessageTopBarPanel::Checking() {
    for (;;) {
        Check();
        co_await Engine::WaitSeconds(kCheckSeconds);
    }
}

bool MessageTopBarPanel::MainScreenOnTop() {
    UIPanel* main = UIMgr::GetPanel<MainPanel>();
    return main && main->IsTop() && main->isActiveAndEnabled();
}

void MessageTopBarPanel::StopBars() {
    for (ItemTypeMsg* b : {itemTypeMsg1_.Get(), itemTypeMsg2_.Get(), itemTypeDlg1_.Get(), itemTypeDlg2_.Get()})
        if (b) b->StopBar();
    // Stopping a running bar calls its finish callback, which takes 1 off targetAlpha. The reset
    // therefore comes after the loop; before it, one running bar would leave the value at -1.
    targetAlpha = 0;
}

void MessageTopBarPanel::OnPanelShowEvent(int, const EventArgs& args) {
    const std::string* name = EventArg::Get<std::string>(args, 0);
    // The screens the bars never drop over say so themselves (the loading screen, the contacts'
    // list, the deep-diving chapters, the reader).
    const UIPanel* shown = name ? UIMgr::GetPanel(*name) : nullptr;
    const bool listed = shown && shown->KeepsMessageBarAway();
    // The bars belong to the main screen: a screen opened over it takes them away at once, so
    // they never lie over that screen's own controls (its back button at the top).
    const bool leftMain = name && *name != NAME && !MainScreenOnTop();
    if (listed || leftMain) StopBars();
    NeedCheck = true;
}

void MessageTopBarPanel::OnPanelCloseEvent(int, const EventArgs& args) {
    const std::string* name = EventArg::Get<std::string>(args, 0);
    // Only the waiting list is emptied. The uuids stay in topicShownCache, so LoadData does not
    // take the dropped topics for new ones.
    if (name && (*name == MessageListPanel::NAME || *name == MessageChatPanel::NAME)) topicWillShowLst.clear();
    NeedCheck = true;
}

void MessageTopBarPanel::OnAnyChange(int, const EventArgs&) { NeedCheck = true; }

void MessageTopBarPanel::LoadData() {
    if (!dialogueProxy) dialogueProxy = ProxyManager::GetProxy<DialogueProxy>();
    if (!dialogueProxy) return;
    for (std::int64_t uuid : dialogueProxy->GetPushDlg()) {
        if (uuid == 0 || msgShownCache.count(uuid)) continue;
        // Marked when queued, not when announced, so repeated calls while the uuid waits cannot
        // queue it twice. A uuid of 0 is skipped.
        msgShownCache[uuid] = 0;
        msgWillShowLst.push_back(uuid);
    }
    for (int c = 1; c <= kLastTopicCharacter; ++c) {
        const std::vector<DialogueInfo> topics = dialogueProxy->GetValidTopics(c);
        bool fresh = false;
        for (const DialogueInfo& t : topics)
            if (!topicShownCache.count(t.uuid)) {
                // All of the character's topics are marked, but one uuid stands for them: with 31
                // and 33 both new, only 31, the front one, is queued, and the character counts as
                // one item.
                topicShownCache[t.uuid] = 0;
                fresh = true;
            }
        if (!fresh || topics.empty()) continue;
        const std::int64_t first = topics.front().uuid;
        // If 31 still waits when another topic of that character arrives, a second 31 would make
        // the list two long and turn a single bar into a summary.
        if (std::find(topicWillShowLst.begin(), topicWillShowLst.end(), first) == topicWillShowLst.end())
            topicWillShowLst.push_back(first);
    }
}

void MessageTopBarPanel::Check() {
    // These early returns leave NeedCheck raised, so changes that came during a guide are handled
    // by the first check after it ends.
    if (StaticDataManager::MsgTopBarStatus() < 1 || !NeedCheck || GuideRunning::Now()) return;
    // Collecting comes before the main screen test, so items that arrive under another screen are
    // queued and wait there.
    LoadData();
    if (!MainScreenOnTop()) {
        // The lists are kept. Returning to the main screen raises panel events, and these set
        // NeedCheck again.
        NeedCheck = false;
        return;
    }
    // Messages go before topics, one kind per check. With both waiting, the messages are announced
    // now and the topics on a later check, as NeedCheck stays raised until both lists are empty.
    if (!msgWillShowLst.empty()) {
        if (dialogueProxy)
            std::erase_if(msgWillShowLst, [this](std::int64_t uuid) { return dialogueProxy->GetState2(uuid) == 1; });
        if (dialogueProxy) dialogueProxy->RequestPushDialogue();
        // A false result keeps the list and NeedCheck, so the announcement is tried again at the
        // next check.
        if (!msgWillShowLst.empty() && Announce(ItemTypeMsg::Message, msgWillShowLst)) msgWillShowLst.clear();
    } else if (!topicWillShowLst.empty()) {
        if (dialogueProxy) dialogueProxy->RequestPushDialogue();
        if (Announce(ItemTypeMsg::Topic, topicWillShowLst)) topicWillShowLst.clear();
    } else {
        NeedCheck = false;
    }
}

bool MessageTopBarPanel::Announce(int kind, const std::vector<std::int64_t>& items) {
    const bool single = items.size() == 1;
    // A summary has no single dialogue to point at and passes -1.
    int dlgid = -1;
    if (single) {
        const DialogueProxy::Dialog dialog = dialogueProxy ? dialogueProxy->GetDialogueData(items.front()) : nullptr;
        if (!dialog) return false;
        dlgid = dialog->id();
    }
    ItemTypeMsg* shown = single ? itemTypeDlg1_.Get() : itemTypeDlg2_.Get();
    ItemTypeMsg* other = single ? itemTypeMsg1_.Get() : itemTypeMsg2_.Get();
    // Without a bar there is nothing to retry, so true lets the caller empty its list.
    if (!shown) return true;
    SetFakeShow();
    // Counted before ShowBar, so the callback's decrement always has its increment in front of it.
    targetAlpha += 1;
    // The callback can run after the panel is gone; the Ref then yields null and nothing is
    // touched.
    Engine::Ref<MessageTopBarPanel> self(this);
    shown->ShowBar(other, dlgid, kind, [self] {
        if (MessageTopBarPanel* panel = self.Get()) panel->targetAlpha -= 1;
    });
    return true;
}

// Hides through the canvas group and leaves the object active. Announce calls SetFakeShow to undo
// this before a bar goes out.
void MessageTopBarPanel::SetFakeHide() {
    if (Engine::CanvasGroup* g = canvasGroup()) {
        g->SetAlpha(0);
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
}

void MessageTopBarPanel::SetFakeShow() {
    if (Engine::CanvasGroup* g = canvasGroup()) {
        g->SetAlpha(1);
        g->SetInteractable(true);
        g->SetBlocksRaycasts(true);
    }
}

void MessageTopBarPanel::Update() {
    Engine::Image* mask = bgmask_.Get();
    if (!mask) return;
    Engine::Color c = mask->color();
    const float a = c.a;
    // Each frame covers a share of the remaining distance: at 0.02 s the share is 0.1, so from 0
    // towards 1 the alpha goes 0.1, 0.19, 0.271. The cap of 1 keeps a long frame from
    // overshooting.
    const float next = a + (targetAlpha - a) * std::min(1.0f, 5.0f * Engine::Time::deltaTime());
    if (std::fabs(next - targetAlpha) >= 0.01f) {
        // Two bars out make targetAlpha 2, so the value is clamped to what a colour can hold.
        c.a = std::clamp(next, 0.0f, 1.0f);
        mask->SetColor(c);
    }
    // The mask at rest with no bar out is switched off: the panel then covers nothing.
    const bool resting = targetAlpha <= 0 && mask->color().a < 0.02f;
    if (mask->gameObject()->activeSelf() == resting) mask->gameObject()->SetActive(!resting);
}

ItemTypeMsg* MessageTopBarPanel::bar(const std::string& name) const {
    if (name == "itemTypeMsg1") return itemTypeMsg1_.Get();
    if (name == "itemTypeMsg2") return itemTypeMsg2_.Get();
    if (name == "itemTypeDlg1") return itemTypeDlg1_.Get();
    if (name == "itemTypeDlg2") return itemTypeDlg2_.Get();
    return nullptr;
}

Engine::Image* MessageTopBarPanel::bgmask() const { return bgmask_.Get(); }

NORVANE_REGISTER_PANEL(MessageTopBarPanel)

}  // namespace Norvane
