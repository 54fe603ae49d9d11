/*
 * Shows the held mails as a recycling list and passes the player's touches on to the mail service.
 * GetMailList is the centre: opening the screen and each update event go through it, and it either
 * asks the server or redraws what is held. Replies pass through OnReceiveGetMail to
 * RefreshMailList, which sorts and counts only when told to. mailsData_ is normally the very list
 * the service holds, so sorting here reorders the service's list too. Callbacks hold a Ref to the
 * screen and test it before use, as a reply can arrive after it has closed.
 */
#include "mail/MailPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "mail/DialogItems.h"
#include "mail/MailDetailPanel.h"
#include "mail/MailListItem.h"
#include "mail/MailPlayer.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

MailProxy* Mail() { return ProxyManager::GetProxy<MailProxy>(); }

MailProxy::MailList NewList() { return std::make_shared<std::vector<MailProxy::MailPtr>>(); }

// The weight has two values, so it splits the list into two groups; within a group SortMailList
// goes by the send time.
int Weight(const SprotoType::MailData& mail) { return MailProxy::NeedsAttention(mail.mail_state()) ? 10000 : 0; }

}  // namespace

void MailPanel::SortMailList(const MailProxy::MailList& mails) {
    if (!mails) return;
    // Stable, so mails of equal weight and equal send time keep their order from one sort to the
    // next.
    std::stable_sort(mails->begin(), mails->end(), [](const MailProxy::MailPtr& a, const MailProxy::MailPtr& b) {
        // Puts nulls last and calls two nulls equal, which keeps the strict ordering that the sort
        // requires.
        if (!a || !b) return a && !b;
        const int wa = Weight(*a), wb = Weight(*b);
        if (wa != wb) return wa > wb;
        return a->dt() > b->dt();
    });
}

void MailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MailPanelData>(data);
    // mailsData_ is never left null, since the other methods dereference it without a test. Being
    // empty, it also makes the first GetMailList ask the server.
    mailsData_ = NewList();
    Engine::GameObject* root = gameObject();
    back_ = PanelParts::Get<CommonTopBarInfo>(root, "topRoot")->backBtn();
    list_ = PanelParts::Get<Engine::LoopListView>(root, "mailLoopListView");
    noMail_ = PanelParts::Get<Engine::Transform>(root, "noMail")->gameObject();
    getAllMail_ = PanelParts::Get<Engine::Button>(root, "getAllMail");
    Engine::Ref<MailPanel> self(this);
    // The list starts with 0 rows; RefreshMailList sets the real count once mails are there. The
    // Ref lets a late call from the list return no row when the screen is gone.
    list_->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
        MailPanel* panel = self.Get();
        return panel ? panel->OnGetMailItemByIndex(view, index) : nullptr;
    });
}

void MailPanel::RegisterUIEvent() {
    subscriptions_.Listen<&MailPanel::OnMailUpdate>(GameSystemEvents::OnMailUpdate, this);
    UIInput::AddOnClickEvent(back_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(getAllMail_.Get(), this, [this] { OnGetAllRewardBtnClick(); });
}

void MailPanel::ClearUIComponents() {
    back_ = nullptr;
    list_ = nullptr;
    noMail_ = nullptr;
    getAllMail_ = nullptr;
}

void MailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    GetMailList(true);
}

void MailPanel::OnMailUpdate(int, const EventArgs&) { GetMailList(false); }

// With refreshData the service's current list is taken over, sorted and counted again. Without it
// the shown rows are redrawn in their places, so a row does not jump away while the player is
// using the list.
void MailPanel::GetMailList(bool refreshData) {
    MailProxy* mail = Mail();
    if (!mail) {
        ShowLog("no mail service");
        return;
    }
    // An empty list asks the server whatever refreshData says, so an update event for an empty box
    // also fetches it. The reply goes to OnReceiveGetMail and not back here, so a box that is
    // really empty does not ask in a loop.
    if (mailsData_->empty()) {
        // The screen's continuation: a reply after the screen has closed does nothing.
        Engine::Ref<MailPanel> self(this);
        mail->RequestGetAllMail([self](const MailProxy::MailList& mails) {
            if (MailPanel* panel = self.Get(); panel && !panel->IsDestroyed()) panel->OnReceiveGetMail(mails, true);
        });
        return;
    }
    if (refreshData) mailsData_ = mail->GetAllMails();
    OnReceiveGetMail(mailsData_, refreshData);
    const bool anyUnread = std::any_of(mailsData_->begin(), mailsData_->end(), [](const MailProxy::MailPtr& m) {
        return m && MailProxy::IsUnread(m->mail_state());
    });
    // Only unread mails keep the server's mark; a read mail with attachments waiting does not.
    if (!anyUnread) MailPlayer::ClearMailMark();
}

void MailPanel::OnReceiveGetMail(const MailProxy::MailList& mails, bool sortData) {
    // A null list is replaced by an empty one to keep mailsData_ non-null.
    mailsData_ = mails ? mails : NewList();
    RefreshMailList(sortData);
}

void MailPanel::RefreshMailList(bool sort) {
    Engine::LoopListView* list = list_.Get();
    Engine::GameObject* empty = noMail_.Get();
    // The empty picture and the row count are decided on this path alone. The other path is
    // reached from GetMailList with mails in the list, so it simply shows the list.
    if (sort) {
        SortMailList(mailsData_);
        if (mailsData_->empty()) {
            if (empty) empty->SetActive(true);
            if (list) list->gameObject()->SetActive(false);
            return;
        }
        if (empty) empty->SetActive(false);
        if (list) {
            list->gameObject()->SetActive(true);
            list->SetListItemCount(static_cast<int>(mailsData_->size()), true);
        }
    } else {
        if (empty) empty->SetActive(false);
        if (list) list->gameObject()->SetActive(true);
    }
    if (list) list->RefreshAllShownItem();
}

Engine::LoopListViewItem* MailPanel::OnGetMailItemByIndex(Engine::LoopListView* view, int index) {
    // The list view may ask for an index outside the mails; null tells it that there is no row.
    if (index < 0 || index >= static_cast<int>(mailsData_->size())) return nullptr;
    const MailProxy::MailPtr& mail = (*mailsData_)[static_cast<std::size_t>(index)];
    if (!mail) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(MailListItem::kName);
    if (!item) return nullptr;
    // Each shown row named by its place (MailListItem1 at the top), so a path names one row.
    item->gameObject()->SetName(fmt::format("{}{}", MailListItem::kName, index + 1));
    auto* row = item->GetOrAddComponent<MailListItem>();
    // Rows come from a pool and return here many times. The flag lets the setup and the click
    // handler be attached once for each pooled row.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<MailPanel> self(this);
        // The index comes as an argument and is not captured, because the same row is bound to
        // other mails later.
        row->onItemClick = [self](int i, const std::any& clickData) {
            if (MailPanel* panel = self.Get()) panel->OnItemClick(i, clickData);
        };
    }
    // Runs on each request, outside the block above, since a reused row still shows its former
    // mail.
    row->SetItemData(std::any(mail), index, -1);
    return item;
}

void MailPanel::OnItemClick(int index, const std::any&) {
    Engine::Log::Info("OnItemClick {}", index);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kClickSound, false, false, 1);
    MailProxy* mail = Mail();
    // The index is checked against the list as it is at the touch, which may differ from the one
    // the row was drawn from.
    if (!mail || index < 0 || index >= static_cast<int>(mailsData_->size())) return;
    const MailProxy::MailPtr& entry = (*mailsData_)[static_cast<std::size_t>(index)];
    if (!entry) return;
    Engine::Ref<MailPanel> self(this);
    mail->RequestGetMailDetail(entry->mail_id(), [self](const MailProxy::MailPtr& detail) {
        if (MailPanel* panel = self.Get(); panel && !panel->IsDestroyed()) panel->OnReceiveMailDetail(detail);
    });
}

void MailPanel::OnReceiveMailDetail(const MailProxy::MailPtr& mail) {
    // A refused detail: the error was shown by the connection; nothing opens.
    if (!mail) return;
    auto data = std::make_shared<MailDetailPanelData>();
    // Only the id is handed over; the detail screen looks the mail up in the service's held list.
    data->mail_id = mail->mail_id();
    UIMgr::OpenPanel<MailDetailPanel>(UILevel::Level2, data);
    // Redraws without sorting, so the touched row keeps its place, and clears the server's mark
    // when no unread mail is left.
    GetMailList(false);
}

void MailPanel::OnGetAllRewardBtnClick() {
    MailProxy* mail = Mail();
    if (!mail) return;
    // Captures nothing of the screen, so the reward message appears even if the mailbox has closed
    // meanwhile. The service does not call this after a refusal.
    mail->RequestGetAllReward([](const MailProxy::ItemList& items) {
        MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
    });
}

Engine::LoopListView* MailPanel::mailLoopListView() const { return list_.Get(); }
Engine::GameObject* MailPanel::noMail() const { return noMail_.Get(); }
Engine::Button* MailPanel::getAllMail() const { return getAllMail_.Get(); }
Engine::Button* MailPanel::backButton() const { return back_.Get(); }

NORVANE_REGISTER_PANEL(MailPanel)

}  // namespace Norvane
