/*
 * Fills one mailbox row from a mail and works out its validity text. Awake finds the parts once,
 * and SetItemData then writes them anew for each mail the list gives to this row, since rows are
 * reused. The mail's state is split into unread and waiting attachments, and these two flags
 * choose the badge, letter, background and text colour.
 */
#include "mail/MailListItem.h"

#include "core/time/DateDiff.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mail/AtlasIcon.h"
#include "mail/MailPlayer.h"
#include "mail/MailProxy.h"
#include "protocol/SprotoType/MailData.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

// The largest unit that reaches 1 decides the form: 90000 s gives "有效期：1天", 7500 s gives
// "有效期：02:05" and 45 s gives "有效期：45s". There is no form for minutes alone, so 300 s is written as
// "有效期：300s".
std::string MailListItem::ValidTimeText(std::int64_t remaining, bool row) {
    const DateDiff d(remaining);
    std::string text;
    if (d.TotalDays >= 1) text = fmt::format("有效期：{0}天", d.TotalDays);
    else if (d.TotalHours >= 1) text = fmt::format("有效期：{0:02}:{1:02}", d.Hours, d.Minutes);
    else if (d.TotalSeconds >= 1) text = fmt::format("有效期：{0}s", d.TotalSeconds);
    else text = "已失效";
    return row ? "—" + text + "—" : text;
}

std::int64_t MailListItem::RemainingSeconds(const SprotoType::MailData& mail) {
    // An expiry of 1000 at time 1060 gives -60, which is returned as 0, and ValidTimeText writes
    // that as "已失效".
    const std::int64_t left = static_cast<std::int64_t>(mail.expire_dt()) - TimeManager::CurrentTime();
    return left > 0 ? left : 0;
}

void MailListItem::Awake() {
    Engine::GameObject* root = gameObject();
    itemBtn = GetOrAddComponent<Engine::Button>();
    bg_ = PanelParts::Get<Engine::Image>(root, "bg");
    mailFlag_ = PanelParts::Get<Engine::Image>(root, "mailFlag");
    readFlag_ = PanelParts::Get<Engine::Image>(root, "readFlag");
    title_ = PanelParts::Get<Engine::Text>(root, "title");
    sender_ = PanelParts::Get<Engine::Text>(root, "sender");
    sendTime_ = PanelParts::Get<Engine::Text>(root, "sendTime");
    validTime_ = PanelParts::Get<Engine::Text>(root, "validTime");
    redPoint_ = PanelParts::Get<Engine::Transform>(root, "redPoint")->gameObject();
    // Read once when the row is created; SetItemData puts this stored name into each title.
    nick_name = MailPlayer::NickName();
}

Engine::Image* MailListItem::bg() const { return bg_.Get(); }
Engine::Image* MailListItem::mailFlag() const { return mailFlag_.Get(); }
Engine::Image* MailListItem::readFlag() const { return readFlag_.Get(); }
Engine::Text* MailListItem::title() const { return title_.Get(); }
Engine::Text* MailListItem::sender() const { return sender_.Get(); }
Engine::Text* MailListItem::sendTime() const { return sendTime_.Get(); }
Engine::Text* MailListItem::validTime() const { return validTime_.Get(); }
Engine::GameObject* MailListItem::redPoint() const { return redPoint_.Get(); }

void MailListItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so callers have to wrap a shared_ptr to a non-const MailData.
    const auto* mail = std::any_cast<std::shared_ptr<SprotoType::MailData>>(&data);
    if (!mail || !*mail) return;
    MailData = *mail;
    const SprotoType::MailData& m = *MailData;
    const int state = m.mail_state();
    const bool unread = MailProxy::IsUnread(state);
    const bool waiting = MailProxy::AttachmentsWaiting(state);

    if (auto* t = title_.Get()) t->SetText(MailProxy::WithNickName(m.title(), nick_name));
    if (auto* t = sender_.Get()) t->SetText(m.mail_from());
    if (auto* t = sendTime_.Get()) t->SetText(m.dt());
    if (auto* t = validTime_.Get()) t->SetText(ValidTimeText(RemainingSeconds(m), true));

    if (auto* badge = redPoint_.Get()) badge->SetActive(unread);
    if (auto* flag = readFlag_.Get()) flag->SetEnabled(false);

    // Three cases: no attachments, attachments still to claim, attachments already claimed. The
    // last one shows the read letter whatever the unread flag says.
    const char* letter = nullptr;
    if (!MailProxy::HasAttachments(state)) letter = unread ? "Mail_img_letter_noread" : "Mail_img_letter_readed";
    else if (waiting) letter = unread ? "Mail_icon_noread_item" : "Mail_icon_readed_item";
    else letter = "Mail_img_letter_readed";
    if (auto* flag = mailFlag_.Get()) {
        SetAtlasIcon(flag, letter);
        // Takes its size from the picture now set, so it has to follow SetAtlasIcon.
        flag->SetNativeSize();
    }

    // A mail that is read but still has attachments to claim stays blue with the attention colour,
    // although its badge is off.
    const bool blue = unread || waiting;
    SetAtlasIcon(bg_.Get(), blue ? "mail_btn_noread_blue" : "mail_btn_readed_grey");
    if (auto* t = validTime_.Get()) t->SetColor(timeColCfg[blue ? 0 : 1]);
}

}  // namespace Norvane
