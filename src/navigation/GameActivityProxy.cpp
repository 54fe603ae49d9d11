/*
 * Keeps the main map's records and connects the event features to the network. Registering puts
 * the push handlers into the connection's table, and login runs the features' fetches and the
 * map's own. Replies and pushes then replace the stored records, and the push handlers post one
 * update event after storing. Replies come back through Continue and pushes through the liveness
 * wrapper, so neither touches a service that is gone.
 */
#include "navigation/GameActivityProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "navigation/ActivityLoginFetches.h"
#include "navigation/EventBadges.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/PlaceRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "protocol/SprotoType/PLikeOrNotMainMapHottest.h"
#include "protocol/SprotoType/PUpdateMainMapDateData.h"
#include "protocol/SprotoType/PUpdateMainMapEventData.h"
#include "protocol/SprotoType/PUpdateMainMapSceneData.h"

#include <exception>

namespace Norvane {
namespace {

void Post() { QEventSystem::SendEvent(GameSystemEvents::OnMainMapDataUpdate); }

// Runs one login fetch; a fetch that throws is logged, and the next one still runs.
template <class Fetch>
void RunLoginFetch(const Fetch& fetch) {
    constexpr CallbackRunner run{"GameActivityProxy", "the login fetch "};
    run(Fetch::port.name, [&fetch] { Ports::Call(fetch); });
}

}  // namespace

// ---- the frame ----

std::vector<std::string> GameActivityProxy::Seams::Gaps() const {
    std::vector<std::string> gaps;
    // Main-map tags are skipped because OnRegister connects them itself and they have no entry in
    // bound_.
    for (const PushId& push : Pushes)
        if (!IsMainMapPush(push.tag) && !bound_.count(push.tag))
            gaps.push_back("GameActivityProxy's push " + std::string(push.name) + " is bound by no feature");
    return gaps;
}

// The pointer leads into bound_, so a later BindPush for the same tag changes the handler it
// points to.
const GameActivityProxy::Seams::PushHandler* GameActivityProxy::Seams::Bound(int tag) const {
    auto it = bound_.find(tag);
    return it == bound_.end() ? nullptr : &it->second;
}

GameActivityProxy::GameActivityProxy()
    : Proxy(NAME), _HideAndSeekData(std::make_shared<SprotoType::ActivityHideAndSeekData>()) {}

GameActivityProxy::~GameActivityProxy() = default;

// The name is a local static because the method returns a reference, which must outlive the call.
const std::string& GameActivityProxy::ProxyName() const {
    static const std::string name(NAME);
    return name;
}

void GameActivityProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&GameActivityProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
    const Seams& seams = Seams::Instance();
    // Wraps a member function in the same handler type the features bind, so both kinds go through
    // PushTo.
    auto member = [](RecordPtr (GameActivityProxy::*on)(const RecordPtr&)) -> Seams::PushHandler {
        return [on](GameActivityProxy& self, const RecordPtr& record) { return (self.*on)(record); };
    };
    for (const PushId& push : Pushes) {
        if (push.tag == Protocol::PUpdateMainMapSceneData::Tag) {
            NetReceiver::AddHandler(push.tag, PushTo(member(&GameActivityProxy::OnUpdateMainMapSceneData)));
        } else if (push.tag == Protocol::PUpdateMainMapEventData::Tag) {
            NetReceiver::AddHandler(push.tag, PushTo(member(&GameActivityProxy::OnUpdateMainMapEventData)));
        } else if (push.tag == Protocol::PUpdateMainMapDateData::Tag) {
            NetReceiver::AddHandler(push.tag, PushTo(member(&GameActivityProxy::OnUpdateMainMapDateData)));
        } else if (const auto* on = seams.Bound(push.tag)) {
            // The handler is copied into the table here. A feature that binds after this point is
            // not heard until the service registers again, so binding has to come first.
            NetReceiver::AddHandler(push.tag, PushTo(*on));
        }
    }
}

void GameActivityProxy::OnRemove() {
    Proxy::OnRemove();
    const Seams& seams = Seams::Instance();
    // Uses the same condition as OnRegister, so tags without a handler are left alone.
    for (const PushId& push : Pushes)
        if (IsMainMapPush(push.tag) || seams.Bound(push.tag)) NetReceiver::RemoveHandler(push.tag);
}

// The inner function holds a bare this; the liveness wrapper keeps it from running once the
// service is gone. An empty handler gives a null record instead of throwing.
RpcReqHandler GameActivityProxy::PushTo(Seams::PushHandler on) {
    return liveness_.Wrap([this, on = std::move(on)](const RecordPtr& record) -> RecordPtr {
        return on ? on(*this, record) : nullptr;
    });
}

bool GameActivityProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    // The base answers first, and the port is asked only about badges the base does not light.
    // With no provider, or when the provider throws, the badge counts as unlit, so one failing
    // condition does not break the caller.
    if (Proxy::GetRedPoint(question)) return true;
    auto* badges = Ports::Get<EventBadges>();
    if (!badges) return false;
    try {
        return badges->Lit(*this, question);
    } catch (const std::exception& e) {
        Engine::Log::Error("GameActivityProxy: badge {} failed: {}", id, e.what());
    }
    return false;
}

// Sends the requests in this order on each login. The map's request is the service's own and is
// called directly; the others go to their features as ports, each carrying this service.
void GameActivityProxy::OnLogin(int /*key*/, const EventArgs& /*args*/) {
    RunLoginFetch(FetchSevenDaysData{*this});
    RunLoginFetch(FetchDailySignIn{*this});
    RunLoginFetch(FetchFundData{*this});
    RunLoginFetch(FetchDIYData{*this});
    RunLoginFetch(FetchCollectMapData{*this});
    RunLoginFetch(FetchSecretsData{*this});
    RequestMainMapData();
    RunLoginFetch(FetchRechargeData{*this});
    RunLoginFetch(FetchFundEventData{*this});
    RunLoginFetch(FetchHideAndSeekData{*this});
}

void GameActivityProxy::SetHideAndSeekData(std::shared_ptr<SprotoType::ActivityHideAndSeekData> data) {
    // Null becomes an empty record, which keeps the promise that GetHideAndSeekData never returns
    // none.
    _HideAndSeekData = data ? std::move(data) : std::make_shared<SprotoType::ActivityHideAndSeekData>();
}

// ---- the main map ----

void GameActivityProxy::RequestMainMapData(std::function<void()> callback) {
    NetSender::Send<Protocol::PGetMainMapData>(
        std::make_shared<SprotoType::PGetMainMapData::request>(),
        Continue([callback = std::move(callback)](GameActivityProxy& self, const RecordPtr& r) {
            self.OnReceiveMainMapData(r, callback);
        }));
}

void GameActivityProxy::OnReceiveMainMapData(const RecordPtr& reply, const std::function<void()>& callback) {
    auto rsp = SucceededReply<SprotoType::PGetMainMapData::response>(reply);
    // A refused reply leaves the stored records as they were and does not run the callback.
    if (!rsp) return;
    const auto& data = rsp->data();
    // An accepted reply replaces all three parts, including what earlier pushes stored; without
    // data they all become null. The callback runs last so that it reads the new records.
    _mainMapSceneData = data ? data->scene_data() : nullptr;
    _mainMapEventData = data ? data->event_data() : nullptr;
    _mainMapDateData = data ? data->date_data() : nullptr;
    if (callback) callback();
}

// Takes null list entries into account and returns null both for an unknown id and before any list
// exists. The result is the stored record itself, not a copy.
GameActivityProxy::SceneRecord GameActivityProxy::GetMainMapDataById(int id) const {
    if (!_mainMapSceneData) return nullptr;
    for (const SceneRecord& scene : *_mainMapSceneData)
        if (scene && scene->id() == id) return scene;
    return nullptr;
}

void GameActivityProxy::RequestMainMapLike(int like) {
    auto req = std::make_shared<SprotoType::PLikeOrNotMainMapHottest::request>();
    req->set_like(like);
    NetSender::Send<Protocol::PLikeOrNotMainMapHottest>(req, Continue([](GameActivityProxy& self, const RecordPtr& r) {
        // A refused vote keeps the stored entry: only an accepted one brings the new record.
        if (auto rsp = SucceededReply<SprotoType::PLikeOrNotMainMapHottest::response>(r)) self._mainMapEventData = rsp->data();
        // Posted after a refused vote as well, so listeners are told even when the record has not
        // changed.
        Post();
    }));
}

void GameActivityProxy::RequestEnterMap(int id, int chr, EnterCallback callback) {
    auto req = std::make_shared<SprotoType::PEnterMainMapScene::request>();
    req->set_id(id);
    req->set_chr(chr);
    NetSender::Send<Protocol::PEnterMainMapScene>(
        req, Continue([callback = std::move(callback)](GameActivityProxy&, const RecordPtr& r) {
            // The service stores neither record; they go straight to the callback, which is not
            // called for a refused entry.
            auto rsp = SucceededReply<SprotoType::PEnterMainMapScene::response>(r);
            if (!rsp) return;
            if (callback) callback(rsp->data(), rsp->garden_data());
        }));
}

RecordPtr GameActivityProxy::OnUpdateMainMapSceneData(const RecordPtr& push) {
    auto req = RecordAs<SprotoType::PUpdateMainMapSceneData::request>(push);
    // A push before the first fetch starts the list, so nothing the server sent is lost.
    if (!_mainMapSceneData) _mainMapSceneData = std::make_shared<std::vector<SceneRecord>>();
    // Merges by id: with places 1 and 3 stored, a push of 3 and 2 replaces 3, appends 2 and leaves
    // the list as 1, 2, 3.
    PlaceRules::PushMainMapScenes(_mainMapSceneData, req ? req->data() : nullptr);
    Post();
    return nullptr;
}

RecordPtr GameActivityProxy::OnUpdateMainMapEventData(const RecordPtr& push) {
    auto req = RecordAs<SprotoType::PUpdateMainMapEventData::request>(push);
    // Replaces the whole record, unlike the merge for places, so a push without data clears it.
    // The event is posted after storing, so listeners read the new value.
    _mainMapEventData = req ? req->data() : nullptr;
    Post();
    return nullptr;
}

RecordPtr GameActivityProxy::OnUpdateMainMapDateData(const RecordPtr& push) {
    auto req = RecordAs<SprotoType::PUpdateMainMapDateData::request>(push);
    // Same rule as for the event record: whatever the push carries becomes the date record, null
    // included.
    _mainMapDateData = req ? req->data() : nullptr;
    Post();
    return nullptr;
}

}  // namespace Norvane
