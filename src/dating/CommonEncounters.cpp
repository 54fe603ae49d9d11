#include "dating/CommonEncounters.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PStartEncounter.h"
#include "protocol/SprotoType/PUpdateEncounterData.h"

#include <algorithm>

namespace Norvane {

namespace {

CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

template <class Rsp>
std::shared_ptr<Rsp> Success(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<Rsp>(reply);
    return rsp && rsp->result() == 0 ? rsp : nullptr;
}

}  // namespace

void CommonEncounters::Install() {
    auto& seams = CommonProxy::Seams::Instance();
    seams.loginRequests[CommonProxy::LoginRequest::RequestEncounterData] = [](CommonProxy& p, int) {
        RequestEncounterData(p);
    };
    seams.BindPush(
        "PUpdateEncounterData",
        [](CommonProxy& p) {
            NetReceiver::AddHandler<Protocol::PUpdateEncounterData>(
                [&p](const RecordPtr& push) { return OnUpdateEncounterData(p, push); });
        },
        [](CommonProxy&) { NetReceiver::RemoveHandler<Protocol::PUpdateEncounterData>(); });
}

void CommonEncounters::RequestEncounterData(CommonProxy& /*proxy*/) {
    NetSender::Send<Protocol::PGetEncounterData>(std::make_shared<SprotoType::PGetEncounterData::request>(),
                                                 [](const RecordPtr& reply) {
                                                     auto rsp = Success<SprotoType::PGetEncounterData::response>(reply);
                                                     CommonProxy* p = Common();
                                                     if (!rsp || !p) return;
                                                     p->encounterDatas.emplace();
                                                     if (rsp->data())
                                                         for (const auto& e : *rsp->data())
                                                             if (e) p->encounterDatas->push_back(e);
                                                     p->encountGuide = rsp->start_guide();
                                                 });
}

void CommonEncounters::RequestStartEncounter(int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PStartEncounter::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PStartEncounter>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = Success<SprotoType::PStartEncounter::response>(reply);
        CommonProxy* p = Common();
        if (!rsp || !p) return;
        p->encountGuide = rsp->start_guide();
        if (callback) callback();
    });
}

void CommonEncounters::RequestFinishEncounterSPDialog(int dialogueId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PFinishEncounterSPDialog::request>();
    req->set_id(dialogueId);
    NetSender::Send<Protocol::PFinishEncounterSPDialog>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        if (Success<SprotoType::PFinishEncounterSPDialog::response>(reply) && callback) callback();
    });
}

RecordPtr CommonEncounters::OnUpdateEncounterData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateEncounterData::request>(push);
    if (req && req->data()) {
        if (!proxy.encounterDatas) proxy.encounterDatas.emplace();
        auto& list = *proxy.encounterDatas;
        for (const auto& record : *req->data()) {
            if (!record) continue;
            auto same = std::find_if(list.begin(), list.end(),
                                     [&](const auto& stored) { return stored && stored->chr() == record->chr(); });
            if (same != list.end()) *same = record;
            else list.push_back(record);
        }
    }
    QEventSystem::SendEvent(GameSystemEvents::OnEncounterDataUpdate);
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    return nullptr;
}

std::shared_ptr<SprotoType::EncounterData> CommonEncounters::GetEncounterData(int chrId) {
    CommonProxy* p = Common();
    if (!p || !p->encounterDatas) return nullptr;
    for (const auto& e : *p->encounterDatas)
        if (e && e->chr() == chrId) return e;
    return nullptr;
}

}  // namespace Norvane
