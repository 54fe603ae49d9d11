/*
 * Numbers outgoing requests and, for those that expect a reply, stores the continuation, the
 * record and the protocol tag in three maps under the same session. GetHandler ends that state
 * when it hands out the continuation, while TryReSendMessage reads it and leaves it in place. The
 * wait panel is opened before the message goes out, for resends as well.
 */
#include "net/NetSender.h"

#include "engine/Log.h"
#include "net/NetCore.h"
#include "net/NetSession.h"
#include "net/NetLoadingPanel.h"
#include "net/SwitchLogger.h"
#include "protocol/Protocol.h"

namespace Norvane {

namespace {
const char* ProtocolName(int tag) {
    const auto* entry = Protocol::Instance().find(tag);
    return entry ? entry->name : "?";
}
}  // namespace

void NetSender::Send(int tag, RecordPtr rpcReq, RpcRspHandler rpcRspHandler, bool silence,
                     std::optional<std::int64_t> assignSession, bool encryption) {
    auto& self = Instance();
    const std::int64_t next = ++self.session_;
    // Without a continuation nothing is stored, so the request can't be resent and doesn't open
    // the wait panel. An assigned session is ignored here.
    if (!rpcRspHandler) {
        NetCore::Send(rpcReq.get(), next, tag, encryption);
        return;
    }
    // With the counter at 7 and -999 assigned, the request goes out as -999 and the counter still
    // moves to 8, so the next ordinary request is 9.
    const std::int64_t session = assignSession.value_or(next);
    if (NetSession* net = Ports::Get<NetSession>(); net && net->SwitchLogger())
        Engine::Log::Info("NetSender Send {} {} {}", ProtocolName(tag), session, SwitchLogger::Describe(rpcReq.get()));
    // The new request is dropped unsent and the waiting one keeps its continuation. This matters
    // for assigned sessions, which can come up again while the first is still unanswered.
    if (self.rpcRspHandlerDict_.count(session)) {
        Engine::Log::Error("Add repeat session {}", session);
        return;
    }
    // Everything is stored before the send, so whatever runs inside NetCore::Send can already find
    // the session.
    AddHandler(session, std::move(rpcRspHandler));
    AddSendData(session, rpcReq, tag, encryption);
    if (!silence) NetLoadingPanel::Open(NetLoadingPanelData{session, false});
    NetCore::Send(rpcReq.get(), session, tag, encryption);
}

RpcRspHandler NetSender::GetHandler(std::int64_t session) {
    auto& dict = Instance().rpcRspHandlerDict_;
    RpcRspHandler handler;
    // Moved out before the entries are erased; a second call for the same session returns an empty
    // function.
    if (auto it = dict.find(session); it != dict.end()) handler = std::move(it->second);
    RemoveHandler(session);
    RemoveSendData(session);
    return handler;
}

bool NetSender::TryReSendMessage(std::int64_t session) {
    Engine::Log::Info("TryReSendMessage {}", session);
    auto& self = Instance();
    auto copy = self.rpcSendDataDict_.find(session);
    auto type = self.rpcSendDataTypeDict_.find(session);
    if (copy == self.rpcSendDataDict_.end() || type == self.rpcSendDataTypeDict_.end()) return false;
    // Taken out of the maps first, so the record stays alive even if the calls below clear the
    // entries.
    RecordPtr data = copy->second.data;
    const bool encryption = copy->second.Encryption;
    const int tag = type->second;
    // If the session already waits, this raises its resend count instead of adding a second entry.
    NetLoadingPanel::Open(NetLoadingPanelData{session, false});
    NetCore::Send(data.get(), session, tag, encryption);
    return true;
}

void NetSender::AddHandler(std::int64_t session, RpcRspHandler handler) {
    Instance().rpcRspHandlerDict_[session] = std::move(handler);
}
void NetSender::RemoveHandler(std::int64_t session) { Instance().rpcRspHandlerDict_.erase(session); }

void NetSender::AddSendData(std::int64_t session, RecordPtr record, int protocolTag, bool encryption) {
    auto& self = Instance();
    self.rpcSendDataDict_[session] = SendPkgBase{std::move(record), encryption};
    self.rpcSendDataTypeDict_[session] = protocolTag;
}
void NetSender::RemoveSendData(std::int64_t session) {
    auto& self = Instance();
    self.rpcSendDataDict_.erase(session);
    self.rpcSendDataTypeDict_.erase(session);
}

// Leaves session_ alone, so a late reply to an old numbered request can't reach the continuation
// of a new one.
void NetSender::Init() {
    auto& self = Instance();
    self.rpcRspHandlerDict_ = {};
    self.rpcSendDataDict_ = {};
    self.rpcSendDataTypeDict_ = {};
}
void NetSender::UnInit() { Init(); }
void NetSender::clearAll() {
    auto& self = Instance();
    self.rpcRspHandlerDict_.clear();
    self.rpcSendDataDict_.clear();
    self.rpcSendDataTypeDict_.clear();
}

const char* NetSender::ProtocolNameOf(std::int64_t session) {
    auto& types = Instance().rpcSendDataTypeDict_;
    auto it = types.find(session);
    return it == types.end() ? "?" : ProtocolName(it->second);
}

std::int64_t NetSender::CurrentSession() { return Instance().session_; }
bool NetSender::HasPending(std::int64_t session) { return Instance().rpcRspHandlerDict_.count(session) > 0; }
// Includes silent requests, which the wait panel's count leaves out until they are resent.
std::size_t NetSender::PendingCount() { return Instance().rpcRspHandlerDict_.size(); }

}  // namespace Norvane
