#include "core/services/CommonProxy.h"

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
    for (int module = FirstRedPointModule; module <= LastRedPointModule; ++module) {
        receiveRedPointDatas[module] = seams.newRedPointData ? seams.newRedPointData() : nullptr;
        clickRedPointDatas[module] = seams.newRedPointData ? seams.newRedPointData() : nullptr;
    }
    QEventSystem::RegisterEvent(GameSystemEvents::OnLoginComplete, OnEvent::Bind<&CommonProxy::OnLoginComplete>(this));
    QEventSystem::RegisterEvent(GameSystemEvents::OnPlayerPropUpdate,
                                OnEvent::Bind<&CommonProxy::OnPlayerPropUpdate>(this));
    for (std::string_view push : PushNames) Guarded("binding a push", seams.addHandler, push, *this);
}

void CommonProxy::OnRemove() {
    Proxy::OnRemove();
    QEventSystem::UnRegisterEvent(GameSystemEvents::OnLoginComplete, OnEvent::Bind<&CommonProxy::OnLoginComplete>(this));
    QEventSystem::UnRegisterEvent(GameSystemEvents::OnPlayerPropUpdate,
                                  OnEvent::Bind<&CommonProxy::OnPlayerPropUpdate>(this));
    Seams& seams = Seams::Instance();
    for (std::string_view push : PushNames) Guarded("unbinding a push", seams.removeHandler, push, *this);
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
    Seams& seams = Seams::Instance();
    if (!seams.handleErrorCode) {
        Engine::Log::Warn("CommonProxy: kicked by the server ({}) with no error handler", result);
        return;
    }
    Guarded("OnKickBySys", seams.handleErrorCode, result, errMsg);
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
