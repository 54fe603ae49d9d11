/*
 * Fills the shared proxy's unlockRings from two sources, the reply to the ring request and the
 * server's push, and each of them overwrites the whole list. Readers go through GetUnlockRings,
 * which gives an empty list until one of the two has arrived. Reporting an alarm only sends; it
 * leaves the stored rings alone.
 */
#include "dating/CommonClockRings.h"

#include "dating/clock/ClockSetting.h"

#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetClockRings.h"
#include "protocol/SprotoType/PSetClockRings.h"
#include "protocol/SprotoType/PUpdateClockRingsData.h"

namespace Norvane {

void CommonClockRings::Install() {
    Ports::ProvideEntry<FetchClockRings>("dating", [](const FetchClockRings& f) { RequestGetClockRings(f.proxy); });
    BindCommonPush<Protocol::PUpdateClockRingsData>(&OnUpdateClockRingsData);
}

void CommonClockRings::RequestGetClockRings(CommonProxy& /*proxy*/) {
    NetSender::Send<Protocol::PGetClockRings>(std::make_shared<SprotoType::PGetClockRings::request>(),
                                              [](const RecordPtr& reply) { OnGetClockRings(reply); });
}

void CommonClockRings::OnGetClockRings(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetClockRings::response>(reply);
    CommonProxy* p = ProxyManager::GetProxy<CommonProxy>();
    // A reply of another type or with a non-zero result leaves the rings received earlier in
    // place.
    if (!rsp || rsp->result() != 0 || !p) return;
    // A successful reply without a list stores an empty vector, so earlier ids are dropped.
    p->unlockRings = rsp->rings() ? *rsp->rings() : std::vector<int>{};
}

RecordPtr CommonClockRings::OnUpdateClockRingsData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateClockRingsData::request>(push);
    if (req) proxy.unlockRings = req->data() ? *req->data() : std::vector<int>{};
    return nullptr;
}

const std::vector<int>& CommonClockRings::GetUnlockRings() {
    // Static because a reference to it is returned. The other branch refers to the proxy's own
    // vector, whose contents change with the next reply or push.
    static const std::vector<int> kNone;
    CommonProxy* p = ProxyManager::GetProxy<CommonProxy>();
    return p && p->unlockRings ? *p->unlockRings : kNone;
}

void CommonClockRings::RequestSetClockRings(const ClockSetting& setting) {
    auto req = std::make_shared<SprotoType::PSetClockRings::request>();
    req->set_chr(setting.charId);
    req->set_loop(setting.repeat);
    req->set_time(setting.time.ToString());
    req->set_rings_id(setting.sound);
    NetSender::Send<Protocol::PSetClockRings>(req, {});
}

}  // namespace Norvane
