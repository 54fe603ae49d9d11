#pragma once
// The handlers that data services bind to the server's pushes, one per protocol tag.
// Main thread only.
//
//   NetReceiver::AddHandler<Protocol::PUpdatePlayerData>([this](const RecordPtr& r) { ...; return nullptr; });
//   NetReceiver::RemoveHandler<Protocol::PUpdatePlayerData>();
#include "net/RpcHandlers.h"
#include "core/util/Singleton.h"

#include <map>

namespace Norvane {

class NetReceiver : public Singleton<NetReceiver> {
    NORVANE_SINGLETON(NetReceiver);

public:
    // Binds and returns the tag; a tag that already has a handler keeps it (the bind is refused
    // with an error log).
    template <class T>
    static int AddHandler(RpcReqHandler handler) {
        AddHandler(T::Tag, std::move(handler));
        return T::Tag;
    }
    static bool AddHandler(int tag, RpcReqHandler handler);
    template <class T>
    static void RemoveHandler() {
        RemoveHandler(T::Tag);
    }
    static void RemoveHandler(int tag);
    template <class T>
    static RpcReqHandler GetHandler() {
        return GetHandler(T::Tag);
    }
    static RpcReqHandler GetHandler(int tag);

    static void Init();
    static void UnInit();
    static void clearAll();

private:
    NetReceiver() = default;
    std::map<int, RpcReqHandler> rpcReqHandlerDict_;
};

}  // namespace Norvane
