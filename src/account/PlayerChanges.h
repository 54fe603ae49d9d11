#pragma once
// The player's own changes, a family of the shared CommonProxy: the nickname, the head picture
// and gift codes. The server decides what is allowed, what it costs and what a code gives; a new
// name or head picture comes back in a later profile push, which the profile service merges.
//
//   PlayerChanges::RequestChangeNickName(proxy, "Anna", false, [](const RecordPtr& reply) { ... });
//   PlayerChanges::RequestRedeemCode(proxy, code, [](const auto& items) { ... });
//
// Every request is a visible, enciphered request of the connection; a refusal is also shown by
// the connection's error box. Main thread only.
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <string>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CommonProxy;

class PlayerChanges {
public:
    using ItemsCallback = std::function<void(const sproto::RecordList<SprotoType::ItemData>& items)>;

    // Sends PChangeNickName; the reply (whatever its result) goes to the callback. The settings
    // screen sends free = false; scenes where players name themselves send true.
    static void RequestChangeNickName(CommonProxy& proxy, const std::string& name, bool free, RpcRspHandler callback);
    // Sends PChangeHeadID; the reply goes to the callback.
    static void RequestChangeHeadID(CommonProxy& proxy, int headId, RpcRspHandler callback);
    // Sends PRedeemCode. On result 0 the reply's item operations go to the bag, then the callback
    // (when given) gets the reply's items; any other result does nothing more.
    static void RequestRedeemCode(CommonProxy& proxy, const std::string& code, ItemsCallback callback);
    static void OnReceiveRedeemCode(const RecordPtr& reply, const ItemsCallback& callback);
};

}  // namespace Norvane
