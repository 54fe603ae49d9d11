/*
 * Sends the player's change requests and works through the reply to a gift code. Name and head
 * replies are handed on as they arrive, whereas a code's reply passes through OnReceiveRedeemCode,
 * which serves the bag first and the caller second. No state is kept here: each callback travels
 * inside the closure of its own request.
 */
#include "account/PlayerChanges.h"

#include "account/BagOperations.h"
#include "engine/Log.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PChangeHeadID.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PRedeemCode.h"

namespace Norvane {

void PlayerChanges::RequestChangeNickName(CommonProxy& /*proxy*/, const std::string& name, bool free,
                                          RpcRspHandler callback) {
    auto req = std::make_shared<SprotoType::PChangeNickName::request>();
    req->set_nick_name(name);
    req->set_free(free);
    NetSender::Send<Protocol::PChangeNickName>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        // Calling an empty std::function throws, so a request made without a callback must skip
        // this.
        if (callback) callback(reply);
    });
}

void PlayerChanges::RequestChangeHeadID(CommonProxy& /*proxy*/, int headId, RpcRspHandler callback) {
    auto req = std::make_shared<SprotoType::PChangeHeadID::request>();
    req->set_head_id(headId);
    NetSender::Send<Protocol::PChangeHeadID>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        if (callback) callback(reply);
    });
}

void PlayerChanges::RequestRedeemCode(CommonProxy& /*proxy*/, const std::string& code, ItemsCallback callback) {
    auto req = std::make_shared<SprotoType::PRedeemCode::request>();
    req->set_code(code);
    NetSender::Send<Protocol::PRedeemCode>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        OnReceiveRedeemCode(reply, callback);
    });
}

void PlayerChanges::OnReceiveRedeemCode(const RecordPtr& reply, const ItemsCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PRedeemCode::response>(reply);
    // A null reply or one of another type ends here just like a refusal, and the caller is not
    // told.
    if (!rsp || rsp->result() != 0) return;
    if (auto* bag = Ports::Get<BagOperations>()) {
        // The bag gets the list as it came, null or empty included; only the warning below tests
        // for that.
        bag->Apply(rsp->item_op());
    } else if (const auto& ops = rsp->item_op(); ops && !ops->empty()) {
        Engine::Log::Warn("no bag: {} item operations not applied", ops->size());
    }
    if (callback) callback(rsp->items());
}

}  // namespace Norvane
