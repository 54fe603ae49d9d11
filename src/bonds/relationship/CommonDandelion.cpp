/*
 * Keeps the check-in records of the shared CommonProxy in step with the server. Install connects
 * the login fetch and the push; the fetch replaces the whole list, the push a single record, and
 * GetDandelionByChrId reads the result. A re-sign only sends its request and reports success,
 * leaving the list alone. Listeners learn of a change through the event sent by OnUpdateDandelion;
 * a finished fetch sends none.
 */
#include "bonds/relationship/CommonDandelion.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PGetDandelionData.h"
#include "protocol/SprotoType/PUpdateDandelion.h"

namespace Norvane {

namespace {

// Looked up at each use, and callers handle a null result.
CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

}  // namespace

void CommonDandelion::Install() {
    Ports::ProvideEntry<FetchDandelionData>("bonds", [](const FetchDandelionData& f) { RequestDandelionData(f.proxy); });
    BindCommonPush<Protocol::PUpdateDandelion>(&OnUpdateDandelion);
}

void CommonDandelion::RequestDandelionData(CommonProxy& /*proxy*/) {
    NetSender::Send<Protocol::PGetDandelionData>(std::make_shared<SprotoType::PGetDandelionData::request>(),
                                                 [](const RecordPtr& reply) {
                                                     // The reply comes later, so the proxy is looked up
                                                     // again at that moment instead of holding on to the
                                                     // caller's reference. Without a proxy the reply is
                                                     // dropped.
                                                     if (CommonProxy* p = Common()) OnGetDandelionData(*p, reply);
                                                 });
}

void CommonDandelion::OnGetDandelionData(CommonProxy& proxy, const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetDandelionData::response>(reply);
    if (!rsp || rsp->result() != 0) {
        // A refused fetch carries no trustworthy list: the held records stay.
        Engine::Log::Error("PGetDandelionData error {}", rsp ? rsp->result() : -1);
        return;
    }
    // Cleared only after the result was checked, so a failed fetch can't empty the list. Null
    // entries of the reply are left out.
    proxy._DandelionData.clear();
    if (rsp->data())
        for (const auto& record : *rsp->data())
            if (record) proxy._DandelionData.push_back(record);
}

std::shared_ptr<SprotoType::DandelionData> CommonDandelion::GetDandelionByChrId(int chrId) {
    if (CommonProxy* p = Common())
        for (const auto& record : p->_DandelionData)
            if (record && record->chr() == chrId) return record;
    return nullptr;
}

RecordPtr CommonDandelion::OnUpdateDandelion(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDandelion::request>(push);
    if (req && req->data()) {
        auto pushed = req->data();
        bool replaced = false;
        for (auto& record : proxy._DandelionData)
            if (record && record->chr() == pushed->chr()) {
                // Swaps the pointer and leaves the old record untouched: whoever still holds one
                // from GetDandelionByChrId keeps the old values and has to ask again after the
                // event.
                record = pushed;
                replaced = true;
                // Stops at the first match, the same record GetDandelionByChrId would return.
                break;
            }
        if (!replaced) proxy._DandelionData.push_back(pushed);
    }
    // Sent for each push, even one without data, so a listener can't take it as proof that a
    // record changed.
    QEventSystem::SendEvent(GameSystemEvents::OnDandelionDataUpdate);
    return nullptr;
}

void CommonDandelion::RequestDandelionResign(int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PDandelionReSign::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PDandelionReSign>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        if (!SucceededReply<SprotoType::PDandelionReSign::response>(reply)) {
            auto rsp = std::dynamic_pointer_cast<SprotoType::PDandelionReSign::response>(reply);
            // Logs -1 when the reply is missing or of another type and so has no result to show.
            Engine::Log::Error("PDandelionReSign error {}", rsp ? rsp->result() : -1);
            return;
        }
        // Success means that the server accepted the request; the held record changes only in
        // OnUpdateDandelion, so don't count on new values here.
        if (callback) callback();
    });
}

}  // namespace Norvane
