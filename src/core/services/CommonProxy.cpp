#include "core/services/CommonProxy.h"

#include "core/services/ServerErrorCheck.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"

#include <exception>

namespace Norvane {
namespace {

template <class F, class... A>
void Guarded(const char* what, const F& fn, A&&... args) {
    if (!fn) return;
    try {
        fn(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Engine::Log::Error("CommonProxy: {} failed: {}", what, e.what());
    }
}

}  // namespace

CommonProxy::CommonProxy() : Proxy() {
    if (auto& make = Seams::Instance().newCafeData) _CafeData = make();
}

CommonProxy::~CommonProxy() = default;

void CommonProxy::OnRegister() {
    Proxy::OnRegister();
    Seams& seams = Seams::Instance();
    redPoints = RedPointStore{};
    for (int module = FirstRedPointModule; module <= LastRedPointModule; ++module) {
        redPoints.modules[module] = std::make_shared<std::vector<std::int32_t>>();
        redPoints.cleared[module] = {};
    }
    subscriptions_.Listen<&CommonProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    subscriptions_.Listen<&CommonProxy::OnPlayerPropUpdate>(GameSystemEvents::OnPlayerPropUpdate, this);
    for (const PushId& push : Pushes)
        if (const auto* bound = seams.Bound(push.tag)) Guarded("binding a push", bound->first, *this);
}

void CommonProxy::OnRemove() {
    Proxy::OnRemove();
    Seams& seams = Seams::Instance();
    for (const PushId& push : Pushes)
        if (const auto* bound = seams.Bound(push.tag)) Guarded("unbinding a push", bound->second, *this);
}

bool CommonProxy::GetRedPoint(int id, const std::any& data) {
    if (Proxy::GetRedPoint(id, data)) return true;
    auto call = Seams::Instance().getRedPoint;
    if (!call) return false;
    try {
        return call(*this, id, data);
    } catch (const std::exception& e) {
        Engine::Log::Error("CommonProxy: badge {} failed: {}", id, e.what());
    }
    return false;
}

namespace {

constexpr std::pair<CommonProxy::LoginRequest, std::string_view> kLoginRequestNames[] = {
    {CommonProxy::LoginRequest::RequestGetAllRedPoint, "RequestGetAllRedPoint"},
    {CommonProxy::LoginRequest::RequestGetClockRings, "RequestGetClockRings"},
    {CommonProxy::LoginRequest::CheckDelaySendRedPoint, "CheckDelaySendRedPoint"},
    {CommonProxy::LoginRequest::RequestDandelionData, "RequestDandelionData"},
    {CommonProxy::LoginRequest::RequestDreamData, "RequestDreamData"},
    {CommonProxy::LoginRequest::RequestEncounterData, "RequestEncounterData"},
    {CommonProxy::LoginRequest::RequestDetectiveData, "RequestDetectiveData"},
    {CommonProxy::LoginRequest::RequestDateEvent, "RequestDateEvent"},
    {CommonProxy::LoginRequest::RequestCafeData, "RequestCafeData"},
    {CommonProxy::LoginRequest::RequestCardLotteryData, "RequestCardLotteryData"},
};

}  // namespace

std::vector<std::string> CommonProxy::Seams::Gaps() const {
    std::vector<std::string> gaps;
    for (const PushId& push : Pushes)
        if (!bound_.count(push.tag))
            gaps.push_back("CommonProxy's push " + std::string(push.name) + " is bound by no feature");
    for (const auto& [request, name] : kLoginRequestNames)
        if (!loginRequests.count(request))
            gaps.push_back("CommonProxy's login request " + std::string(name) + " is sent by no feature");
    if (!newCafeData) gaps.push_back("CommonProxy's cafe record has no maker (newCafeData)");
    return gaps;
}

const std::pair<CommonProxy::Seams::Binder, CommonProxy::Seams::Binder>* CommonProxy::Seams::Bound(int tag) const {
    auto it = bound_.find(tag);
    return it == bound_.end() ? nullptr : &it->second;
}

void CommonProxy::RunLoginRequest(LoginRequest request, int arg) {
    auto& requests = Seams::Instance().loginRequests;
    auto it = requests.find(request);
    if (it == requests.end()) return;
    auto call = it->second;  // a request may change the table
    Guarded("a login request", call, *this, arg);
}

void CommonProxy::OnLoginComplete(int /*key*/, const EventArgs& /*args*/) {
    RunLoginRequest(LoginRequest::RequestGetAllRedPoint, 0);
    RunLoginRequest(LoginRequest::RequestGetClockRings, 0);
    RunLoginRequest(LoginRequest::CheckDelaySendRedPoint, 0);
    RunLoginRequest(LoginRequest::RequestDandelionData, 0);
    RunLoginRequest(LoginRequest::RequestDreamData, 0);
    RunLoginRequest(LoginRequest::RequestEncounterData, 0);
    RunLoginRequest(LoginRequest::RequestDetectiveData, 0);
    for (int chr : DateCharacters) chrDateEvents[chr] = {};
    for (int chr : DateCharacters) RunLoginRequest(LoginRequest::RequestDateEvent, chr);
    RunLoginRequest(LoginRequest::RequestCafeData, 0);
    RunLoginRequest(LoginRequest::RequestCardLotteryData, 0);
}

void CommonProxy::OnPlayerPropUpdate(int /*key*/, const EventArgs& args) {
    auto call = Seams::Instance().onPlayerPropUpdate;
    Guarded("OnPlayerPropUpdate", call, *this, args);
}

void CommonProxy::OnKickBySys(int result, const std::string& errMsg) {
    Engine::Log::Info("CommonProxy: kicked by the server ({} {})", result, errMsg);
    if (auto* check = Ports::Get<ServerErrorCheck>()) check->Handle(result, errMsg);
}

void CommonProxy::OnUpdateServerNoticeData(const std::string& content) {
    Seams& seams = Seams::Instance();
    bool open = false;
    try {
        open = seams.isServerNoticePanelOpen && seams.isServerNoticePanelOpen();
    } catch (const std::exception& e) {
        Engine::Log::Error("CommonProxy: notice panel query failed: {}", e.what());
    }
    if (!open) Guarded("opening the notice panel", seams.openServerNoticePanel);
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateServerNoticeData, EventArgs{content});
}

}  // namespace Norvane
