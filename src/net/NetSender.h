#pragma once
// Sends requests: numbers them with sessions, keeps each request's reply continuation and a copy
// of the request for resending, and opens the network-wait panel. Main thread only.
//
//   NetSender::Send<Protocol::PLogin>(req, [ref](const RecordPtr& r) { ... });
//
// The session counter starts at 0 with the process and is never reset (not at Init, UnInit or a
// restart), so the first request carries session 1. Every Send advances it, also when a session
// is assigned (the reconnect request goes out under -999). A reply consumes its session: the
// continuation runs at most once.
#include "net/RpcHandlers.h"
#include "core/util/Singleton.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Norvane {

class NetSender : public Singleton<NetSender> {
    NORVANE_SINGLETON(NetSender);

public:
    static constexpr std::int64_t kReconnectSession = -999;

    struct SendPkgBase {
        RecordPtr data;
        bool Encryption = true;
    };

    template <class T>
    static void Send(RecordPtr rpcReq, RpcRspHandler rpcRspHandler = {}, bool silence = false,
                     std::optional<std::int64_t> assignSession = std::nullopt, bool encryption = true) {
        Send(T::Tag, std::move(rpcReq), std::move(rpcRspHandler), silence, assignSession, encryption);
    }
    // The same with the protocol given by tag.
    static void Send(int tag, RecordPtr rpcReq, RpcRspHandler rpcRspHandler = {}, bool silence = false,
                     std::optional<std::int64_t> assignSession = std::nullopt, bool encryption = true);

    // The continuation of the session (or none); forgets the session's continuation and copy.
    static RpcRspHandler GetHandler(std::int64_t session);
    // Resends the kept copy under the same session; false when none is kept.
    static bool TryReSendMessage(std::int64_t session);

    static void AddHandler(std::int64_t session, RpcRspHandler handler);
    static void RemoveHandler(std::int64_t session);
    static void AddSendData(std::int64_t session, RecordPtr record, int protocolTag, bool encryption);
    static void RemoveSendData(std::int64_t session);

    static void Init();
    static void UnInit();
    static void clearAll();

    // The name of the protocol whose copy is kept under the session ("?" when none is kept).
    static const char* ProtocolNameOf(std::int64_t session);

    static std::int64_t CurrentSession();
    static bool HasPending(std::int64_t session);
    static std::size_t PendingCount();

private:
    NetSender() = default;

    std::int64_t session_ = 0;
    std::map<std::int64_t, RpcRspHandler> rpcRspHandlerDict_;
    std::map<std::int64_t, SendPkgBase> rpcSendDataDict_;
    std::map<std::int64_t, int> rpcSendDataTypeDict_;
};

}  // namespace Norvane
