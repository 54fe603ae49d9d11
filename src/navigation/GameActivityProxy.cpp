#include "navigation/GameActivityProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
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

template <class T>
std::shared_ptr<T> As(const RecordPtr& r) {
    return std::dynamic_pointer_cast<T>(r);
}

void Post() { QEventSystem::SendEvent(GameSystemEvents::OnMainMapDataUpdate); }

template <class F, class... A>
void Guarded(const char* what, const F& fn, A&&... args) {
    if (!fn) return;
    try {
        fn(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Engine::Log::Error("GameActivityProxy: {} failed: {}", what, e.what());
    }
}

constexpr std::string_view kScenePush = "PUpdateMainMapSceneData";
constexpr std::string_view kEventPush = "PUpdateMainMapEventData";
constexpr std::string_view kDatePush = "PUpdateMainMapDateData";

bool IsMainMapPush(std::string_view push) { return push == kScenePush || push == kEventPush || push == kDatePush; }

constexpr GameActivityProxy::LoginRequest kLoginOrder[] = {
    GameActivityProxy::LoginRequest::RequestSeventData,
    GameActivityProxy::LoginRequest::RequestDailySignIn,
    GameActivityProxy::LoginRequest::RequestFundData,
    GameActivityProxy::LoginRequest::RequestDIYData,
    GameActivityProxy::LoginRequest::RequestCollectMapData,
    GameActivityProxy::LoginRequest::RequestActivityOfSecrets,
    GameActivityProxy::LoginRequest::RequestMainMapData,
    GameActivityProxy::LoginRequest::RequestRechargeData,
    GameActivityProxy::LoginRequest::RequestFundActivityData,
    GameActivityProxy::LoginRequest::RequestGetActivityHideAndSeekData,
};

}  // namespace

// ---- the frame ----

std::vector<std::string> GameActivityProxy::Seams::Gaps() const {
    static constexpr std::pair<LoginRequest, std::string_view> kNames[] = {
        {LoginRequest::RequestSeventData, "RequestSeventData"},
        {LoginRequest::RequestDailySignIn, "RequestDailySignIn"},
        {LoginRequest::RequestFundData, "RequestFundData"},
        {LoginRequest::RequestDIYData, "RequestDIYData"},
        {LoginRequest::RequestCollectMapData, "RequestCollectMapData"},
        {LoginRequest::RequestActivityOfSecrets, "RequestActivityOfSecrets"},
        {LoginRequest::RequestRechargeData, "RequestRechargeData"},
        {LoginRequest::RequestFundActivityData, "RequestFundActivityData"},
        {LoginRequest::RequestGetActivityHideAndSeekData, "RequestGetActivityHideAndSeekData"},
    };
    std::vector<std::string> gaps;
    for (std::string_view push : PushNames)
        if (!IsMainMapPush(push) && !bound_.count(push))
            gaps.push_back("GameActivityProxy's push " + std::string(push) + " is bound by no feature");
    for (const auto& [request, name] : kNames)
        if (!loginRequests.count(request))
            gaps.push_back("GameActivityProxy's login request " + std::string(name) + " is sent by no feature");
    return gaps;
}

void GameActivityProxy::Seams::BindPush(std::string_view push, Binder add, Binder remove) {
    bound_[std::string(push)] = {std::move(add), std::move(remove)};
}

const std::pair<GameActivityProxy::Seams::Binder, GameActivityProxy::Seams::Binder>* GameActivityProxy::Seams::Bound(
    std::string_view push) const {
    auto it = bound_.find(push);
    return it == bound_.end() ? nullptr : &it->second;
}

GameActivityProxy::GameActivityProxy()
    : Proxy(NAME), _HideAndSeekData(std::make_shared<SprotoType::ActivityHideAndSeekData>()) {}

GameActivityProxy::~GameActivityProxy() = default;

const std::string& GameActivityProxy::ProxyName() const {
    static const std::string name(NAME);
    return name;
}

RpcRspHandler GameActivityProxy::Continue(std::function<void(GameActivityProxy&, const RecordPtr&)> then) {
    std::weak_ptr<int> alive = lifetime_;
    return [this, alive, then = std::move(then)](const RecordPtr& reply) {
        if (alive.expired()) return;
        then(*this, reply);
    };
}

void GameActivityProxy::OnRegister() {
    Proxy::OnRegister();
    QEventSystem::RegisterEvent(GameSystemEvents::OnLoginComplete, OnEvent::Bind<&GameActivityProxy::OnLogin>(this));
    const Seams& seams = Seams::Instance();
    for (std::string_view push : PushNames) {
        if (IsMainMapPush(push)) {
            BindMainMapPush(push);
        } else if (const auto* bound = seams.Bound(push)) {
            Guarded("binding a push", bound->first, *this);
        }
    }
}

void GameActivityProxy::OnRemove() {
    Proxy::OnRemove();
    QEventSystem::UnRegisterEvent(GameSystemEvents::OnLoginComplete, OnEvent::Bind<&GameActivityProxy::OnLogin>(this));
    const Seams& seams = Seams::Instance();
    for (std::string_view push : PushNames) {
        if (push == kScenePush) {
            NetReceiver::RemoveHandler<Protocol::PUpdateMainMapSceneData>();
        } else if (push == kEventPush) {
            NetReceiver::RemoveHandler<Protocol::PUpdateMainMapEventData>();
        } else if (push == kDatePush) {
            NetReceiver::RemoveHandler<Protocol::PUpdateMainMapDateData>();
        } else if (const auto* bound = seams.Bound(push)) {
            Guarded("unbinding a push", bound->second, *this);
        }
    }
}

void GameActivityProxy::BindMainMapPush(std::string_view push) {
    std::weak_ptr<int> alive = lifetime_;
    auto handler = [this, alive](RecordPtr (GameActivityProxy::*on)(const RecordPtr&)) -> RpcReqHandler {
        return [this, alive, on](const RecordPtr& record) -> RecordPtr {
            if (alive.expired()) return nullptr;
            return (this->*on)(record);
        };
    };
    if (push == kScenePush)
        NetReceiver::AddHandler<Protocol::PUpdateMainMapSceneData>(handler(&GameActivityProxy::OnUpdateMainMapSceneData));
    else if (push == kEventPush)
        NetReceiver::AddHandler<Protocol::PUpdateMainMapEventData>(handler(&GameActivityProxy::OnUpdateMainMapEventData));
    else if (push == kDatePush)
        NetReceiver::AddHandler<Protocol::PUpdateMainMapDateData>(handler(&GameActivityProxy::OnUpdateMainMapDateData));
}

bool GameActivityProxy::GetRedPoint(int id, const std::any& data) {
    if (Proxy::GetRedPoint(id, data)) return true;
    auto call = Seams::Instance().getRedPoint;
    if (!call) return false;
    try {
        return call(*this, id, data);
    } catch (const std::exception& e) {
        Engine::Log::Error("GameActivityProxy: badge {} failed: {}", id, e.what());
    }
    return false;
}

void GameActivityProxy::RunLoginRequest(LoginRequest request) {
    if (request == LoginRequest::RequestMainMapData) {
        RequestMainMapData();
        return;
    }
    auto& requests = Seams::Instance().loginRequests;
    auto it = requests.find(request);
    if (it == requests.end()) return;
    auto call = it->second;  // a request may change the table
    Guarded("a login request", call, *this);
}

void GameActivityProxy::OnLogin(int /*key*/, const EventArgs& /*args*/) {
    for (LoginRequest request : kLoginOrder) RunLoginRequest(request);
}

void GameActivityProxy::SetHideAndSeekData(std::shared_ptr<SprotoType::ActivityHideAndSeekData> data) {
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
    if (!rsp) return;
    const auto& data = rsp->data();
    _mainMapSceneData = data ? data->scene_data() : nullptr;
    _mainMapEventData = data ? data->event_data() : nullptr;
    _mainMapDateData = data ? data->date_data() : nullptr;
    if (callback) callback();
}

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
        Post();
    }));
}

void GameActivityProxy::RequestEnterMap(int id, int chr, EnterCallback callback) {
    auto req = std::make_shared<SprotoType::PEnterMainMapScene::request>();
    req->set_id(id);
    req->set_chr(chr);
    NetSender::Send<Protocol::PEnterMainMapScene>(
        req, Continue([callback = std::move(callback)](GameActivityProxy&, const RecordPtr& r) {
            auto rsp = SucceededReply<SprotoType::PEnterMainMapScene::response>(r);
            if (!rsp) return;
            if (callback) callback(rsp->data(), rsp->garden_data());
        }));
}

RecordPtr GameActivityProxy::OnUpdateMainMapSceneData(const RecordPtr& push) {
    auto req = As<SprotoType::PUpdateMainMapSceneData::request>(push);
    // A push before the first fetch starts the list, so nothing the server sent is lost.
    if (!_mainMapSceneData) _mainMapSceneData = std::make_shared<std::vector<SceneRecord>>();
    PlaceRules::PushMainMapScenes(_mainMapSceneData, req ? req->data() : nullptr);
    Post();
    return nullptr;
}

RecordPtr GameActivityProxy::OnUpdateMainMapEventData(const RecordPtr& push) {
    auto req = As<SprotoType::PUpdateMainMapEventData::request>(push);
    _mainMapEventData = req ? req->data() : nullptr;
    Post();
    return nullptr;
}

RecordPtr GameActivityProxy::OnUpdateMainMapDateData(const RecordPtr& push) {
    auto req = As<SprotoType::PUpdateMainMapDateData::request>(push);
    _mainMapDateData = req ? req->data() : nullptr;
    Post();
    return nullptr;
}

}  // namespace Norvane
