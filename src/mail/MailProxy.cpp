/*
 * Holds the mailbox and carries its requests, replies and pushes. A request wraps its callback in
 * OnReply, and the matching OnReceive method checks the reply's type and result before passing
 * data on. The held list changes in two places: a full fetch replaces it, and a push merges single
 * mails into it and then tells the screens. The claim replies hand out the items and leave the
 * mail states alone.
 */
#include "mail/MailProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "mail/DialogItems.h"
#include "mail/MailPlayer.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/PGetAllMailItems.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailDetail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PUpdateMailData.h"
#include "ui/dialogs/MessageBox.h"

namespace Norvane {
namespace {

using SprotoType::MailData;

MailProxy::MailList NewList() { return std::make_shared<std::vector<MailProxy::MailPtr>>(); }

// The one key for both the lookup by id and the merge of pushed mails, so the two agree on which
// mail is meant.
std::int64_t MailIdOf(const MailData& mail) { return mail.mail_id(); }

// A reply runs on the service registered when it arrives (a restart makes a new one and drops
// the replies of the old session).
template <class F>
RpcRspHandler OnReply(F then) {
    // If no MailProxy is registered when the reply comes, it is dropped and the caller's callback
    // is not run.
    return [then = std::move(then)](const RecordPtr& reply) {
        if (auto* self = ProxyManager::GetProxy<MailProxy>()) then(*self, reply);
    };
}

}  // namespace

// Replaces each "%name" in one pass. For "Hi %name!" and "Ann" the placeholder is found at 3, "Hi
// " and "Ann" are appended, from becomes 8, and the rest "!" follows, giving "Hi Ann!".
std::string MailProxy::WithNickName(std::string_view text, std::string_view nickName) {
    static constexpr std::string_view kPlaceholder = "%name";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(kPlaceholder); at != std::string_view::npos; at = text.find(kPlaceholder, from)) {
        out.append(text.substr(from, at - from)).append(nickName);
        // The search goes on in the source text behind the placeholder, so a nickname that itself
        // contains "%name" is not replaced again.
        from = at + kPlaceholder.size();
    }
    // When the text ends with a placeholder, from equals its size, and substr gives an empty piece
    // there instead of throwing.
    out.append(text.substr(from));
    return out;
}

// The box starts as an empty list, not null, because GetRedPoint walks it without a test.
MailProxy::MailProxy() : Proxy(), MailDatas(NewList()) {}

MailProxy::~MailProxy() = default;

void MailProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&MailProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    // The handler captures this, so OnRemove has to take it away before the service goes.
    NetReceiver::AddHandler<Protocol::PUpdateMailData>([this](const RecordPtr& push) { return OnMailDataUpdate(push); });
}

void MailProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateMailData>();
}

// The mailbox is fetched when the mail screen opens, not at login.
void MailProxy::OnLoginComplete(int, const EventArgs&) {}

// The server's mark is asked before the held mails. Until the mail screen has fetched the box, the
// list holds at most pushed mails, and the mark is what can tell of the others.
bool MailProxy::GetRedPoint(const BadgeQuestion& question) {
    if (Proxy::GetRedPoint(question)) return true;
    if (MailPlayer::MailMarked()) return true;
    for (const MailPtr& mail : *MailDatas)
        if (mail && NeedsAttention(mail->mail_state())) return true;
    return false;
}

MailProxy::MailPtr MailProxy::GetMailById(int mail_id) const { return ListRules::FindBy(MailDatas, mail_id, MailIdOf); }

void MailProxy::RequestGetAllMail(MailsCallback callback) {
    NetSender::Send<Protocol::PGetMail>(std::make_shared<SprotoType::PGetMail::request>(),
                                        OnReply([callback = std::move(callback)](MailProxy& self, const RecordPtr& r) {
                                            self.OnReceiveGetMail(r, callback);
                                        }));
}

void MailProxy::RequestGetMailDetail(int mailId, MailCallback callback) {
    auto req = std::make_shared<SprotoType::PGetMailDetail::request>();
    req->set_mail_id(mailId);
    NetSender::Send<Protocol::PGetMailDetail>(req, OnReply([callback = std::move(callback)](MailProxy& self,
                                                                                           const RecordPtr& r) {
                                                  self.OnReceiveGetMailDetail(r, callback);
                                              }));
}

// Takes no callback: the reply shows the reward message itself, whereas RequestGetAllReward leaves
// that to its caller.
void MailProxy::RequestGetMaiLItems(int mailId) {
    auto req = std::make_shared<SprotoType::PGetMailItems::request>();
    req->set_mail_id(mailId);
    NetSender::Send<Protocol::PGetMailItems>(
        req, OnReply([](MailProxy& self, const RecordPtr& r) { self.OnReceiveGetMailItems(r); }));
}

void MailProxy::RequestGetAllReward(ItemsCallback callback) {
    NetSender::Send<Protocol::PGetAllMailItems>(
        std::make_shared<SprotoType::PGetAllMailItems::request>(),
        OnReply([callback = std::move(callback)](MailProxy& self, const RecordPtr& r) {
            self.OnReceiveGetAllMailItems(r, callback);
        }));
}

void MailProxy::OnReceiveGetMail(const RecordPtr& reply, const MailsCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetMail::response>(reply);
    if (rsp && rsp->result() == 0) {
        // The pointer is exchanged and the old list is left as it was, so a screen still holding
        // that one sees the new mails only through the callback below.
        MailDatas = rsp->data() ? rsp->data() : NewList();
    } else {
        // Refused: the box stays as it is held (the error itself is shown by the connection).
        Engine::Log::Warn("MailProxy: the mailbox was refused ({}); the held {} mails stay",
                          rsp ? rsp->result() : -1, MailDatas->size());
    }
    // Called after a refusal too, with the held list, so a waiting screen still has something to
    // draw.
    if (callback) callback(MailDatas);
}

void MailProxy::OnReceiveGetMailDetail(const RecordPtr& reply, const MailCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetMailDetail::response>(reply);
    if (!callback) return;
    // Null stands for a refusal or a reply of another type, so the caller hears of each outcome.
    // The detail is only passed on; the held list is not touched here.
    callback(rsp && rsp->result() == 0 ? rsp->mail() : nullptr);
}

void MailProxy::OnReceiveGetMailItems(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetMailItems::response>(reply);
    // A refused claim ends here without a reward message.
    if (!rsp || rsp->result() != 0) return;
    MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(rsp->items()));
}

void MailProxy::OnReceiveGetAllMailItems(const RecordPtr& reply, const ItemsCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetAllMailItems::response>(reply);
    // Unlike the mailbox and detail replies, a refusal does not reach the callback, so a caller
    // must not wait on it to finish its work.
    if (!rsp || rsp->result() != 0 || !callback) return;
    callback(rsp->items());
}

RecordPtr MailProxy::OnMailDataUpdate(const RecordPtr& push) {
    // Each pushed mail replaces the held one with the same id or is appended. This comes before
    // the events, since their listeners read the held list.
    if (auto update = std::dynamic_pointer_cast<SprotoType::PUpdateMailData::request>(push))
        ListRules::ReplaceOrAppendAll(MailDatas, update->data(), MailIdOf);
    QEventSystem::SendEvent(GameSystemEvents::OnMailUpdate);
    // A second, more general event that names the panel as its argument, beside the mail event for
    // listeners such as the mailbox screen.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string(kPanelName)});
    return nullptr;
}

}  // namespace Norvane
