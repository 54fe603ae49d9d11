/*
 * Keeps the client's list of figure records in step with the server and answers the figure badge
 * from it. Login triggers a fetch whose accepted reply becomes the list, and later pushes are
 * merged into that same list. The list starts empty, not null, and the reply handler keeps it so,
 * because GetRedPoint walks it without a check.
 */
#include "bonds/figures/ModelProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PGetGarageKit.h"
#include "protocol/SprotoType/PUpdateGarageKitData.h"
#include "protocol/SprotoType/PViewGarageKitState.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>

namespace Norvane {
namespace {

std::int64_t IdOf(const SprotoType::GarageKitData& kit) { return kit.id(); }

sproto::RecordList<SprotoType::GarageKitData> EmptyList() {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::GarageKitData>>>();
}

}  // namespace

ModelProxy::ModelProxy() : Proxy(Name), datas(EmptyList()) {}

ModelProxy::~ModelProxy() = default;

void ModelProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&ModelProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateGarageKitData>([this](const RecordPtr& push) { return OnGarageKitDataUpdate(push); });
}

// The push handler captures this, so it is taken out before the proxy can go away.
void ModelProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateGarageKitData>();
}

std::shared_ptr<SprotoType::GarageKitData> ModelProxy::GetGarageKitData(int id) const {
    return ListRules::FindBy(datas, id, IdOf);
}

void ModelProxy::OnLoginComplete(int, const EventArgs&) {
    NetSender::Send<Protocol::PGetGarageKit>(std::make_shared<SprotoType::PGetGarageKit::request>(), [](const RecordPtr& r) {
        // The proxy is looked up again when the reply comes, so a reply that arrives after its
        // removal is dropped.
        if (auto* self = ProxyManager::GetProxy<ModelProxy>()) self->OnReceivedGarageKit(r);
    });
}

void ModelProxy::OnReceivedGarageKit(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetGarageKit::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // An accepted reply without data means no figures, and becomes an empty list.
    datas = rsp->data() ? rsp->data() : EmptyList();
}

RecordPtr ModelProxy::OnGarageKitDataUpdate(const RecordPtr& push) {
    auto update = std::dynamic_pointer_cast<SprotoType::PUpdateGarageKitData::request>(push);
    if (!update || !update->data()) return nullptr;
    if (!datas) datas = EmptyList();
    for (const auto& kit : *update->data()) {
        if (!kit) continue;
        // The search covers records appended earlier in the same push, so two entries of a new id
        // 7 with states 0 and 100 leave one record with state 100.
        auto it = std::find_if(datas->begin(), datas->end(), [&](const auto& held) { return held && held->id() == kit->id(); });
        if (it != datas->end())
            *it = kit;
        else
            datas->push_back(kit);
    }
    return nullptr;
}

void ModelProxy::RequestViewGarageKitState(int id, RpcRspHandler callback) {
    auto req = std::make_shared<SprotoType::PViewGarageKitState::request>();
    req->set_id(id);
    NetSender::Send<Protocol::PViewGarageKitState>(req, std::move(callback));
}

bool ModelProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    if (id != kRedPointId) return false;
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player || !player->playerInfo || player->playerInfo->garage_kit_state() < 0) return false;
    for (const auto& kit : *datas) {
        if (!kit || kit->chr() < 1 || kit->chr() > 4) continue;
        const int state = static_cast<int>(kit->state());
        // The sign test is needed beside IsNew: -1 % 1000 / 100 is 0 in C++, so IsNew alone would
        // take a negative state for a new figure. State 105 gives 1 and is not new, but a server
        // badge on its id still lights the badge.
        if ((state >= 0 && IsNew(state)) ||
            ServerRedPoints::CheckRedPoint(RedPointModuleType::Garagekit, static_cast<int>(kit->id())))
            return true;
    }
    return false;
}

}  // namespace Norvane
