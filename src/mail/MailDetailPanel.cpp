/*
 * Shows one mail with its text, remaining time and attachment cells, and lets the player claim the
 * attachments. Opening the panel and each mail update both lead to RefreshMailData, which fetches
 * the mail again by id and redraws everything from it. A claim just sends a request; the screen
 * changes when a later update event arrives. A mail that is gone or expired leads to CloseSoon,
 * whose closing_ flag stops further refreshes while the delayed close is pending.
 */
#include "mail/MailDetailPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateDiff.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "mail/MailItemCells.h"
#include "mail/MailListItem.h"
#include "mail/MailPlayer.h"
#include "mail/MailProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

// Accepts null, so a part reference that no longer resolves is passed over.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MailDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MailDetailPanelData>(data);
    Engine::GameObject* root = gameObject();
    backBtn_ = PanelParts::Get<Engine::Button>(root, "backBtn");
    titleText_ = PanelParts::Get<Engine::Text>(root, "titleRoot/titleText");
    sender_ = PanelParts::Get<Engine::Text>(root, "sender");
    validTime_ = PanelParts::Get<Engine::Text>(root, "validTime");
    mailContent_ = PanelParts::Get<Engine::RectTransform>(root, "mailContent");
    content_ = PanelParts::Get<Engine::Text>(root, "mailContent/Viewport/Content/content");
    mailItem_ = PanelParts::Get<Engine::Transform>(root, "mailItem")->gameObject();
    getItemBtn_ = PanelParts::Get<Engine::Button>(root, "getItemBtn");
    received_ = PanelParts::Get<Engine::Transform>(root, "received")->gameObject();
    bgImg_ = PanelParts::Get<Engine::RectTransform>(root, "bgImg");
    // Cells are numbered from 1 in the template: index 0 is "mailItem/bagItem1", with its mask at
    // "mailItem/bagItem1/mask1".
    for (int i = 0; i < kCells; ++i) {
        const std::string cell = fmt::format("mailItem/bagItem{}", i + 1);
        rewardItems[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Transform>(root, cell)->gameObject();
        maskImages[static_cast<std::size_t>(i)] =
            PanelParts::Get<Engine::Transform>(root, fmt::format("{}/mask{}", cell, i + 1))->gameObject();
    }
    // Read once here; refreshes put this stored name into the title and the body.
    nick_name = MailPlayer::NickName();
}

void MailDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(getItemBtn_.Get(), this, [this] { OnGetItemClick(); });
    // The update event's arguments are not looked at, so a change to another mail redraws this one
    // too.
    subscriptions_.Listen<&MailDetailPanel::OnMailUpdate>(GameSystemEvents::OnMailUpdate, this);
}

void MailDetailPanel::ClearUIComponents() {
    for (auto& r : rewardItems) r = nullptr;
    for (auto& r : maskImages) r = nullptr;
    backBtn_ = getItemBtn_ = nullptr;
    titleText_ = sender_ = validTime_ = content_ = nullptr;
    mailContent_ = bgImg_ = nullptr;
    mailItem_ = received_ = nullptr;
}

void MailDetailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Taken again from the data of this showing, so the refresh below uses the mail id just passed
    // in.
    mData = UIData::As<MailDetailPanelData>(data);
    RefreshMailData();
}

void MailDetailPanel::OnMailUpdate(int, const EventArgs&) { RefreshMailData(); }

// Does nothing until a refresh has found the mail. The button and cells are left as they are,
// since the claimed state is drawn from the mail's own record.
void MailDetailPanel::OnGetItemClick() {
    if (!mail_) return;
    if (auto* service = ProxyManager::GetProxy<MailProxy>()) service->RequestGetMaiLItems(mail_->mail_id());
}

// Closes the panel after kCloseDelay. Repeated calls schedule a single close, because closing_ is
// set before the delay starts.
void MailDetailPanel::CloseSoon() {
    if (closing_) return;
    closing_ = true;
    // The delayed call holds a reference it can test, not a bare `this`, so a panel destroyed in
    // the meantime is skipped. The delay is unscaled, so a changed game time scale does not
    // stretch it.
    Engine::Ref<MailDetailPanel> self(this);
    Engine::Delay(
        kCloseDelay,
        [self] {
            if (MailDetailPanel* panel = self.Get()) panel->CloseSelf(false);
        },
        Engine::DelayOptions().Unscaled().Target(this));
}

void MailDetailPanel::RefreshMailData() {
    // While a close is pending, update events are ignored; otherwise an expired mail would raise
    // its message again with each one.
    if (closing_) return;
    auto* service = ProxyManager::GetProxy<MailProxy>();
    // Looked up by id each time, so the panel follows changes in the mailbox. A missing service
    // ends the same way as a missing mail.
    mail_ = service ? service->GetMailById(mData->mail_id) : nullptr;
    if (!mail_) {
        ShowLog(fmt::format("the mailbox holds no mail {}", mData->mail_id));
        CloseSoon();
        return;
    }
    const SprotoType::MailData& m = *mail_;
    // The comparison is strict: a mail whose expiry equals the current second is still shown.
    if (m.expire_dt() < TimeManager::CurrentTime()) {
        MessageBox::Show(std::string("邮件已失效"));
        CloseSoon();
        return;
    }
    const std::int64_t remaining = MailListItem::RemainingSeconds(m);
    if (auto* t = titleText_.Get()) t->SetText(MailProxy::WithNickName(m.title(), nick_name));
    if (auto* t = sender_.Get()) t->SetText(m.mail_from());
    if (auto* t = content_.Get()) t->SetText(MailProxy::WithNickName(m.content(), nick_name));
    if (auto* t = validTime_.Get()) t->SetText(MailListItem::ValidTimeText(remaining, false));
    const DateDiff left(remaining);
    ShowLog(fmt::format("days {} hours {} minutes {} seconds {}", left.TotalDays, left.TotalHours, left.TotalMinutes,
                        left.TotalSeconds));

    const int state = m.mail_state();
    // The last two digits of the state tell whether there are attachments: 101 leaves 1 and has
    // none, 102 leaves 2 and has some.
    const bool withItems = state % 100 >= 2;
    // Measured after the body text was set above, as the preferred height depends on it. Without a
    // text part it is 0, which the clamp raises to kBodyMinHeight.
    const float preferred = content_ ? content_->preferredHeight() : 0;
    // A mail with attachments has its own upper limit for the body. Whichever limit applies must
    // not be below kBodyMinHeight, as std::clamp requires.
    const float height = std::clamp(preferred, kBodyMinHeight, withItems ? kBodyMaxHeightWithItems : kBodyMaxHeight);
    if (auto* body = mailContent_.Get()) {
        body->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kBodyWidth);
        body->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
        body->SetAnchoredPosition({kBodyX, kBodyY});
    }
    // The background is derived from the clamped body height, so a change to the limits carries
    // over to it.
    const float bgHeight = height + (withItems ? kBgExtraWithItems : kBgExtra);
    if (auto* bg = bgImg_.Get()) bg->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, bgHeight);
    ShowLog(fmt::format("body height {} background height {}", height, bgHeight));

    if (withItems) {
        SetShown(mailItem_.Get(), true);
        // The claim button and the received mark exclude each other: one shows while attachments
        // wait, the other afterwards.
        const bool waiting = MailProxy::AttachmentsWaiting(state);
        if (auto* b = getItemBtn_.Get()) b->gameObject()->SetActive(waiting);
        SetShown(received_.Get(), !waiting);
        SetMailItem(m.item_data());
    } else {
        SetShown(mailItem_.Get(), false);
        if (auto* b = getItemBtn_.Get()) b->gameObject()->SetActive(false);
        SetShown(received_.Get(), false);
    }
    // Layouts are rebuilt last, once texts and sizes are final; done earlier, they would be
    // arranged around the previous mail's content.
    if (auto* t = titleText_.Get(); t && t->transform()->parent())
        UIChildren::FixLayoutGroup(t->transform()->parent()->gameObject());
    if (auto* body = mailContent_.Get())
        if (auto* scroll = body->gameObject()->GetComponent<Engine::ScrollRect>(); scroll && scroll->content())
            UIChildren::FixLayoutGroup(scroll->content()->gameObject());
}

// Fills the fixed cells from the list. With 3 items the first three cells show and the rest are
// hidden; items beyond kCells are not drawn, and a null list hides all cells.
void MailDetailPanel::SetMailItem(const sproto::RecordList<SprotoType::ItemData>& items) {
    const int count = items ? static_cast<int>(items->size()) : 0;
    const int state = mail_ ? mail_->mail_state() : 0;
    // The masks mark attachments already taken, so the state must both have attachments and no
    // longer have them waiting.
    const bool claimed = state % 100 >= 2 && !MailProxy::AttachmentsWaiting(state);
    for (int i = 0; i < kCells; ++i) {
        const bool shown = i < count;
        Engine::GameObject* cell = rewardItems[static_cast<std::size_t>(i)].Get();
        SetShown(cell, shown);
        SetShown(maskImages[static_cast<std::size_t>(i)].Get(), shown && claimed);
        if (!shown || !cell) continue;
        // The drawing is left to whoever provides the MailItemCells port. Without a provider, or
        // for a null entry, the cell is active but not filled.
        if (const auto& item = (*items)[static_cast<std::size_t>(i)])
            if (auto* cells = Ports::Get<MailItemCells>(); cells && cell) cells->ShowItemCell(cell, *item, true, false);
    }
}

// An index outside 0 to kCells - 1 gives null instead of reading past the array.
Engine::GameObject* MailDetailPanel::rewardItem(int i) const {
    return i >= 0 && i < kCells ? rewardItems[static_cast<std::size_t>(i)].Get() : nullptr;
}
Engine::GameObject* MailDetailPanel::maskImage(int i) const {
    return i >= 0 && i < kCells ? maskImages[static_cast<std::size_t>(i)].Get() : nullptr;
}

Engine::Button* MailDetailPanel::backBtn() const { return backBtn_.Get(); }
Engine::Button* MailDetailPanel::getItemBtn() const { return getItemBtn_.Get(); }
Engine::Text* MailDetailPanel::titleText() const { return titleText_.Get(); }
Engine::Text* MailDetailPanel::sender() const { return sender_.Get(); }
Engine::Text* MailDetailPanel::validTime() const { return validTime_.Get(); }
Engine::Text* MailDetailPanel::content() const { return content_.Get(); }
Engine::RectTransform* MailDetailPanel::mailContent() const { return mailContent_.Get(); }
Engine::RectTransform* MailDetailPanel::bgImg() const { return bgImg_.Get(); }
Engine::GameObject* MailDetailPanel::mailItem() const { return mailItem_.Get(); }
Engine::GameObject* MailDetailPanel::received() const { return received_.Get(); }

NORVANE_REGISTER_PANEL(MailDetailPanel)

}  // namespace Norvane
