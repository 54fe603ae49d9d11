/*
 * Sends a gift and passes a successful reply to the caller's callback, which waits in CommonProxy
 * between the two methods.
 */
#include "dating/CommonGifts.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PSendGift.h"

#include <any>

namespace Norvane {

void CommonGifts::RequestSendGift(int chrId, int itemId, Callback callback) {
    CommonProxy* p = ProxyManager::GetProxy<CommonProxy>();
    if (!p) return;
    // The service keeps the waiting continuation; a later gift replaces it.
    if (callback)
        p->_SendGiftCallback = [callback = std::move(callback)](const std::any& reply) {
            // The pointer form of any_cast gives null for another type instead of throwing, and
            // the callback is then skipped.
            if (const auto* r = std::any_cast<RecordPtr>(&reply)) callback(*r);
        };
    else
        p->_SendGiftCallback = nullptr;
    auto req = std::make_shared<SprotoType::PSendGift::request>();
    req->set_item_id(itemId);
    req->set_chr(chrId);
    NetSender::Send<Protocol::PSendGift>(req, [](const RecordPtr& reply) { OnReceiveSendGift(reply); });
}

void CommonGifts::OnReceiveSendGift(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PSendGift::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    CommonProxy* p = ProxyManager::GetProxy<CommonProxy>();
    if (!p || !p->_SendGiftCallback) return;
    // Called through a copy, because the callback may send the next gift, which replaces the
    // stored function while this one is still running.
    auto callback = p->_SendGiftCallback;
    callback(std::any(reply));
}

}  // namespace Norvane
