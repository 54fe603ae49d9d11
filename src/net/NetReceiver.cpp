/*
 * Keeps one handler per protocol tag in a map, refusing empty handlers and tags already taken; to
 * replace a handler, remove the old one first.
 */
#include "net/NetReceiver.h"

#include "engine/Log.h"

namespace Norvane {

bool NetReceiver::AddHandler(int tag, RpcReqHandler handler) {
    if (!handler) return false;
    auto& dict = Instance().rpcReqHandlerDict_;
    if (dict.count(tag)) {
        Engine::Log::Error("NetReceiver AddHandler repeat tag {}", tag);
        return false;
    }
    dict.emplace(tag, std::move(handler));
    return true;
}

void NetReceiver::RemoveHandler(int tag) { Instance().rpcReqHandlerDict_.erase(tag); }

RpcReqHandler NetReceiver::GetHandler(int tag) {
    auto& dict = Instance().rpcReqHandlerDict_;
    auto it = dict.find(tag);
    // Hands out a copy, so a handler can unbind its own tag while running. An unknown tag gives an
    // empty function, which must be tested before calling.
    return it == dict.end() ? RpcReqHandler{} : it->second;
}

void NetReceiver::Init() { Instance().rpcReqHandlerDict_ = {}; }
void NetReceiver::UnInit() { Instance().rpcReqHandlerDict_ = {}; }
void NetReceiver::clearAll() { Instance().rpcReqHandlerDict_.clear(); }

}  // namespace Norvane
