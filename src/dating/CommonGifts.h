#pragma once
// The gift request, a family of the shared CommonProxy: the player gives a character an item of
// the bag (PSendGift); the server takes it, may grant items back and may answer with a
// standing-picture dialogue of the character (sp_id, -1 for none).
//
//   CommonGifts::RequestSendGift(chr, itemId, [](const auto& reply) { /* result 0 only */ });
//
// One request is in flight at a time: a new one replaces the waiting callback
// (CommonProxy::_SendGiftCallback). Main thread only.
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>

namespace SprotoType {
class PSendGift;
}

namespace Norvane {

class CommonGifts {
public:
    using Callback = std::function<void(const RecordPtr& reply)>;

    // Stores the callback and sends PSendGift; the callback runs with the reply on result 0.
    static void RequestSendGift(int chrId, int itemId, Callback callback);
    static void OnReceiveSendGift(const RecordPtr& reply);
};

}  // namespace Norvane
