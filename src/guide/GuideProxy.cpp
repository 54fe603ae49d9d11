/*
 * Holds the guide progress in one shared list and feeds it from three sources: fetch replies,
 * finish replies and pushes. Login starts the first fetch; its reply and the finish replies meet
 * in RefreshGuideData, pushes take UpdateGuideData with its stricter test for change, and both may
 * end in Announce. RequestGuideData goes past the merge and swaps the list object, so a holder of
 * the old pointer keeps the old entries. The list pointer must stay non-null, because the look-up
 * and the push path dereference it unchecked.
 */
#include "guide/GuideProxy.h"

#include "guide/GuidePanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/InventoryRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PGetGuide.h"
#include "protocol/SprotoType/PUpdateGuideData.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

using SprotoType::GuideData;

namespace {

// Matches on gid and first_action together, since one gid may own several entries: (5, 502) is not
// found in a list that holds just (5, 501).
bool HasPair(const GuideProxy::GuideList& list, const GuideData& g) {
    if (!list) return false;
    for (const auto& e : *list)
        if (e && e->gid() == g.gid() && e->first_action() == g.first_action()) return true;
    return false;
}

}  // namespace

GuideProxy::GuideProxy() : guideDatas(std::make_shared<std::vector<std::shared_ptr<GuideData>>>()) {}

GuideProxy::~GuideProxy() = default;

void GuideProxy::OnRegister() {
    Proxy::OnRegister();
    NetReceiver::AddHandler<Protocol::PUpdateGuideData>(liveness_.Wrap([this](const RecordPtr& push) -> RecordPtr {
        return OnGuideDataUpdate(push);
    }));
    subscriptions_.Listen<&GuideProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
}

void GuideProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateGuideData>();
}

void GuideProxy::OnLogin(int /*key*/, const EventArgs& /*args*/) { RequestAllGuideData(); }

void GuideProxy::RequestAllGuideData() {
    NetSender::Send<Protocol::PGetGuide>(std::make_shared<SprotoType::PGetGuide::request>(),
                                         Continue(&GuideProxy::OnReceiveGuideData));
}

void GuideProxy::RequestGuideData() {
    NetSender::Send<Protocol::PGetGuide>(std::make_shared<SprotoType::PGetGuide::request>(),
                                         Continue(&GuideProxy::OnReceiveReplaceGuideData));
}

void GuideProxy::RequestFinishGuide(int gid, int actionId, Finished callback) {
    auto req = std::make_shared<SprotoType::PFinishAction::request>();
    req->set_gid(gid);
    req->set_action_id(actionId);
    // The callback travels inside the reply closure and not in a field, so two reports in flight
    // cannot overwrite each other's callback.
    NetSender::Send<Protocol::PFinishAction>(
        req, Continue([callback = std::move(callback)](GuideProxy& self, const RecordPtr& rsp) {
            self.OnReceiveFinishGuide(rsp, callback);
        }));
}

// An unknown gid counts as finished, so ask after the progress has arrived: on the empty starting
// list each gid gives true. Any non-zero state counts as done, not just 1.
bool GuideProxy::CheckGuideIsFinish(int guideId) const {
    for (const auto& e : *guideDatas)
        if (e && e->gid() == guideId) return e->state() != 0;
    return true;
}

void GuideProxy::OnReceiveGuideData(const RecordPtr& rsp) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PGetGuide::response>(rsp);
    if (!reply || reply->result() != 0) {
        Engine::Log::Error(" Get Guide Data Error");
        return;
    }
    RefreshGuideData(reply->data());
}

void GuideProxy::OnReceiveReplaceGuideData(const RecordPtr& rsp) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PGetGuide::response>(rsp);
    if (!reply || reply->result() != 0) {
        Engine::Log::Error(" Get Guide Data Error");
        return;
    }
    // A reply without a list empties the progress, as a reply of an empty list does.
    guideDatas = reply->data() ? reply->data() : std::make_shared<std::vector<std::shared_ptr<GuideData>>>();
}

void GuideProxy::OnReceiveFinishGuide(const RecordPtr& rsp, const Finished& callback) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PFinishAction::response>(rsp);
    if (!reply || reply->result() != 0) {
        Engine::Log::Error("Error OnReceiveFinishGuide");
        if (callback) callback(false);
        return;
    }
    // Merging comes first, so a callback that reads the list already sees the finished step.
    RefreshGuideData(reply->guide());
    if (callback) callback(true);
}

RecordPtr GuideProxy::OnGuideDataUpdate(const RecordPtr& push) {
    if (auto req = std::dynamic_pointer_cast<SprotoType::PUpdateGuideData::request>(push)) UpdateGuideData(req->data());
    return nullptr;
}

void GuideProxy::RefreshGuideData(const GuideList& received) {
    InventoryRules::MergeGuideReply(guideDatas, received);
    if (received && !received->empty()) Announce();
}

void GuideProxy::UpdateGuideData(const GuideList& received) {
    if (!received) return;
    // A change is an appended pair or a finish (state 1) of a pair that was already stored.
    const std::size_t before = guideDatas->size();
    // This has to run before the merge, which would add a new pair and make HasPair find it. The
    // stored state is not compared, so a repeated state 1 for a known pair announces again.
    bool finished = false;
    for (const auto& g : *received)
        if (g && g->state() == 1 && HasPair(guideDatas, *g)) finished = true;
    InventoryRules::MergeGuidePush(guideDatas, received);
    if (finished || guideDatas->size() != before) Announce();
}

void GuideProxy::Announce() {
    // One of the two happens, not both: a runner opened here is not sent the event for the change
    // that opened it.
    if (UIMgr::GetPanel<GuidePanel>()) {
        QEventSystem::SendEvent(GameSystemEvents::OnGuideDataUpdate);
        return;
    }
    UIMgr::OpenPanel<GuidePanel>(UILevel::AlwayTop, nullptr, std::string(), std::string(), false, false);
}

}  // namespace Norvane
