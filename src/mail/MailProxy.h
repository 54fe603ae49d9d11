#pragma once
// The player's mailbox. The server owns the mail: it sends the whole box on request, pushes
// changed and new mails, answers the details of one mail and hands out the attachments of one
// mail or of all of them. The service keeps the list it received (the screens share that list
// object), merges pushes into it by mail id, tells listeners the box changed and answers the
// mail badge. Nothing is fetched at login: the mail screen asks when it opens.
//
// A mail's state packs three decimal flags: hundreds = unread, tens = has attachments,
// units 1 = the attachments wait to be claimed (any other units value: claimed).
//
// Every request has its own continuation, called once with its own reply; a screen's
// continuation holds the screen weakly, so a reply that comes after the screen has closed does
// nothing. A failed full fetch keeps the held box and hands it on unchanged.
//
// Events: OnMailUpdate (2041) once after every push, then OnPanelUpdate (3) with "MailPanel".
// Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace SprotoType {
class ItemData;
class MailData;
}  // namespace SprotoType

namespace Norvane {

class MailProxy : public Proxy {
public:
    using MailPtr = std::shared_ptr<SprotoType::MailData>;
    using MailList = sproto::RecordList<SprotoType::MailData>;
    using ItemList = sproto::RecordList<SprotoType::ItemData>;
    using MailsCallback = std::function<void(const MailList& mails)>;
    using MailCallback = std::function<void(const MailPtr& mail)>;  // null when the server refused
    using ItemsCallback = std::function<void(const ItemList& items)>;

    // The screen told after every push (OnPanelUpdate).
    static constexpr const char* kPanelName = "MailPanel";

    // ---- the mail-state tests ----
    static bool IsUnread(int state) { return state > 99; }
    static bool HasAttachments(int state) { return state % 100 >= 10; }
    static bool AttachmentsWaiting(int state) { return state % 10 == 1; }
    // Unread, or attachments waiting: what the badge and the list order look at.
    static bool NeedsAttention(int state) {
        return IsUnread(state) || (HasAttachments(state) && AttachmentsWaiting(state));
    }
    // The text with every "%name" replaced by the nickname.
    static std::string WithNickName(std::string_view text, std::string_view nickName);

    MailProxy();
    ~MailProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    // The mail badge: the server's mail flag, else any held mail that needs attention.
    bool GetRedPoint(const BadgeQuestion& question) override;

    // The held list itself (never null).
    const MailList& GetAllMails() const { return MailDatas; }
    // The first held mail of that id, or null.
    MailPtr GetMailById(int mail_id) const;

    // Sends PGetMail; the callback gets the held list once the reply is in.
    void RequestGetAllMail(MailsCallback callback);
    // Sends PGetMailDetail; the callback gets the reply's mail (null when refused).
    void RequestGetMailDetail(int mailId, MailCallback callback);
    // Claims the attachments of one mail (PGetMailItems); the reward box shows what came.
    void RequestGetMaiLItems(int mailId);
    // Claims the attachments of every mail (PGetAllMailItems); the callback gets the items.
    void RequestGetAllReward(ItemsCallback callback);

    // ---- reply and push handlers ----
    void OnReceiveGetMail(const RecordPtr& reply, const MailsCallback& callback);
    void OnReceiveGetMailDetail(const RecordPtr& reply, const MailCallback& callback);
    void OnReceiveGetMailItems(const RecordPtr& reply);
    void OnReceiveGetAllMailItems(const RecordPtr& reply, const ItemsCallback& callback);
    // Replaces held mails by id and appends new ones; no reply record.
    RecordPtr OnMailDataUpdate(const RecordPtr& push);

    // In the order of the last full fetch, mails first seen in a push at the end.
    MailList MailDatas;

private:
    void OnLoginComplete(int key, const EventArgs& args);
};

}  // namespace Norvane
