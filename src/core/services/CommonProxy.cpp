/*
 * Runs the shared service's life cycle and hands the feature-specific work to ports and bound
 * pushes. Registration empties the red points, subscribes to the login and property events and
 * runs the add call of each bound push; removal runs the matching remove calls. Login completion
 * then sends the fetches in a fixed order. Features must have bound their pushes before
 * registration, since the bindings are read at that moment.
 */
#include "core/services/CommonProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonBadges.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/PropChangeTips.h"
#include "core/services/ServerErrorCheck.h"
#include "core/services/ServerNoticeScreen.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "protocol/SprotoType/CafeData.h"

#include <exception>

namespace Norvane {
namespace {

constexpr CallbackRunner Guarded{"CommonProxy", ""};

// Runs one login fetch; a fetch that throws is logged, and the next one still runs.
template <class Fetch>
void RunLoginFetch(const Fetch& fetch) {
    constexpr CallbackRunner run{"CommonProxy", "the login fetch "};
    // The result of Call is dropped: a fetch nobody provides is logged by the port table and login
    // goes on with the next.
    run(Fetch::port.name, [&fetch] { Ports::Call(fetch); });
}

}  // namespace

// The cafe record exists from construction, unlike records such as detectiveData that stay null
// until received.
CommonProxy::CommonProxy() : Proxy(), _CafeData(std::make_shared<SprotoType::CafeData>()) {}

CommonProxy::~CommonProxy() = default;

void CommonProxy::OnRegister() {
    Proxy::OnRegister();
    Seams& seams = Seams::Instance();
    // Registering again starts from an empty store, so red points of an earlier registration do
    // not carry over.
    redPoints = RedPointStore{};
    for (int module = FirstRedPointModule; module <= LastRedPointModule; ++module) {
        // Each module gets a list of its own, so code that looks up a module from 1 to 28 finds an
        // empty list and not a null pointer.
        redPoints.modules[module] = std::make_shared<std::vector<std::int32_t>>();
        redPoints.cleared[module] = {};
    }
    subscriptions_.Listen<&CommonProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    subscriptions_.Listen<&CommonProxy::OnPlayerPropUpdate>(GameSystemEvents::OnPlayerPropUpdate, this);
    // A push without a binding is skipped here; Seams::Gaps is what reports it.
    for (const PushId& push : Pushes)
        if (const auto* bound = seams.Bound(push.tag)) Guarded("binding a push", bound->first, *this);
}

void CommonProxy::OnRemove() {
    Proxy::OnRemove();
    Seams& seams = Seams::Instance();
    for (const PushId& push : Pushes)
        if (const auto* bound = seams.Bound(push.tag)) Guarded("unbinding a push", bound->second, *this);
}

// The base answer comes first, and a lit badge there ends the question. Otherwise the CommonBadges
// port decides, and a missing port or an exception counts as not lit, so one failing condition
// does not reach the caller.
bool CommonProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    if (Proxy::GetRedPoint(question)) return true;
    auto* badges = Ports::Get<CommonBadges>();
    if (!badges) return false;
    try {
        return badges->Lit(*this, question);
    } catch (const std::exception& e) {
        Engine::Log::Error("CommonProxy: badge {} failed: {}", id, e.what());
    }
    return false;
}

std::vector<std::string> CommonProxy::Seams::Gaps() const {
    std::vector<std::string> gaps;
    for (const PushId& push : Pushes)
        if (!bound_.count(push.tag))
            gaps.push_back("CommonProxy's push " + std::string(push.name) + " is bound by no feature");
    return gaps;
}

// The pointer leads into the map. Binding other tags leaves it valid, while binding the same tag
// again changes the pair it points to.
const std::pair<CommonProxy::Seams::Binder, CommonProxy::Seams::Binder>* CommonProxy::Seams::Bound(int tag) const {
    auto it = bound_.find(tag);
    return it == bound_.end() ? nullptr : &it->second;
}

void CommonProxy::OnLoginComplete(int /*key*/, const EventArgs& /*args*/) {
    RunLoginFetch(FetchAllRedPoints{*this});
    RunLoginFetch(FetchClockRings{*this});
    RunLoginFetch(SendDelayedRedPoints{*this});
    RunLoginFetch(FetchDandelionData{*this});
    RunLoginFetch(FetchDreamData{*this});
    RunLoginFetch(FetchEncounterData{*this});
    RunLoginFetch(FetchDetectiveData{*this});
    // All four characters get an empty list before the first of their fetches is sent, which also
    // discards events kept from an earlier login.
    for (int chr : DateCharacters) chrDateEvents[chr] = {};
    for (int chr : DateCharacters) RunLoginFetch(FetchCharacterDateEvents{*this, chr});
    RunLoginFetch(FetchCafeData{*this});
    RunLoginFetch(FetchCardLotteryData{*this});
}

// An exception from the tips is logged here and goes no further, so it does not reach the event's
// sender.
void CommonProxy::OnPlayerPropUpdate(int /*key*/, const EventArgs& args) {
    try {
        Ports::Call(PropChangeTips{*this, args});
    } catch (const std::exception& e) {
        Engine::Log::Error("CommonProxy: OnPlayerPropUpdate failed: {}", e.what());
    }
}

void CommonProxy::OnKickBySys(int result, const std::string& errMsg) {
    Engine::Log::Info("CommonProxy: kicked by the server ({} {})", result, errMsg);
    // The log line above is written first, so a kick leaves a trace even when no check is
    // provided.
    if (auto* check = Ports::Get<ServerErrorCheck>()) check->Handle(result, errMsg);
}

// Opens the notice screen if it is closed, then sends the content as an event. A missing screen or
// a failed opening does not hold the event back, so other listeners still get the notice.
void CommonProxy::OnUpdateServerNoticeData(const std::string& content) {
    if (auto* screen = Ports::Get<ServerNoticeScreen>()) {
        try {
            if (!screen->IsOpen()) screen->Open();
        } catch (const std::exception& e) {
            Engine::Log::Error("CommonProxy: opening the notice panel failed: {}", e.what());
        }
    }
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateServerNoticeData, EventArgs{content});
}

}  // namespace Norvane
