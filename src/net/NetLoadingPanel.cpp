/*
 * Keeps the list of sessions that wait for a reply and lets a frame step turn it into masks,
 * resends or a restart. NetSender adds a session when it sends or resends, and the event raised
 * before a received message is handled takes it out. Both raise a changed flag, without which the
 * step does nothing. Time-outs are measured from one open time shared by all sessions, while
 * resends are counted per session. The heartbeat starts at login and schedules itself again from
 * each reply.
 */
#include "net/NetLoadingPanel.h"

#include "core/events/GameSystemEvents.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "net/NetCore.h"
#include "net/NetDialogs.h"
#include "net/NetSession.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PHeartbeatReq.h"

#include <algorithm>

namespace Norvane {

namespace {
// Names the pending heartbeat call so that the destructor can cancel it.
constexpr const char* kHeartbeatTag = "PingServerHeartBeat";
constexpr double kHeartbeatSeconds = 30;
}  // namespace

NetLoadingPanel::NetLoadingPanel() = default;

NetLoadingPanel::~NetLoadingPanel() {
    // The listeners capture this panel, so they go before anything else.
    subscriptions_.Clear();
    // The stored runtime is used only while it is still the current one; otherwise the pointer may
    // refer to a runtime that is gone.
    if (runtime_ && Engine::Runtime::Current() == runtime_) {
        Engine::KillDelayed(kHeartbeatTag);
        if (hook_) runtime_->RemoveHook(hook_);
    }
}

void NetLoadingPanel::OnSingletonInit() {
    runtime_ = Engine::Runtime::Current();
    if (runtime_) hook_ = runtime_->AddFrameService([this] { Step(); });
    subscriptions_.Listen(GameSystemEvents::OnLoginComplete, [this](int, const EventArgs&) { SendHeartbeat(); });
    subscriptions_.Listen(GameSystemEvents::OnReceivedNetMsgBefore, [this](int, const EventArgs& a) {
        if (const auto* s = EventArg::Get<std::int64_t>(a, 0)) OnReceivedNetMsgBefore(*s);
    });
    subscriptions_.Listen(GameSystemEvents::OnReceivedServerRequest, [](int, const EventArgs& a) {
        const auto* tag = EventArg::Get<std::int32_t>(a, 0);
        if (tag && *tag == kServerClosedTag) {
            Engine::Log::Warn("the server closed the session: the game restarts when the box is closed");
            if (NetDialogs* dialogs = Ports::Get<NetDialogs>())
                dialogs->ShowMessageBox("", "服务器关闭，请重新登录尝试~", [] {
                    if (NetSession* session = Ports::Get<NetSession>()) session->Reload();
                });
        }
    });
}

void NetLoadingPanel::Open(const NetLoadingPanelData& data) { Instance().OnShow(data); }
// The masks are taken down here because no later step of this panel will do it.
void NetLoadingPanel::Close() {
    if (Exists()) {
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(false);
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetBgMask(false);
    }
    Dispose();
}
// Checks Exists first so that merely asking for the count does not create the panel.
int NetLoadingPanel::SendingCount() { return Exists() ? static_cast<int>(Instance().sessions_.size()) : 0; }

double NetLoadingPanel::Now() { return Engine::Time::realtimeSinceStartup(); }

bool NetLoadingPanel::Waits(std::int64_t session) const { return retry_count_.count(session) > 0; }

// The reconnect request wins wherever it stands in the list: with 7, 8 and -999 waiting the answer
// is -999, and without it 7. With nothing waiting the answer is -1.
std::int64_t NetLoadingPanel::GetNeedRetrySession() const {
    if (HasReconnectSession()) return NetSender::kReconnectSession;
    return sessions_.empty() ? -1 : sessions_.front();
}

bool NetLoadingPanel::HasReconnectSession() const { return Waits(NetSender::kReconnectSession); }

int NetLoadingPanel::RetryCount(std::int64_t session) const {
    auto it = retry_count_.find(session);
    return it == retry_count_.end() ? 0 : it->second;
}

void NetLoadingPanel::OnShow(const NetLoadingPanelData& data) {
    mData_ = data;
    const std::int64_t s = data._session;
    // A session that already waits is being resent, so only its count rises: 0 after the first
    // send, 1 after the first resend. The open time is moved only by a new session, which
    // therefore also postpones the time-out of the older ones: with 7 opened at 10.0 s and 8 at
    // 13.0 s, the time-out comes after 17.0 s, not 14.0 s.
    if (Waits(s)) {
        ++retry_count_[s];
    } else {
        if (data.InsertFirst)
            sessions_.insert(sessions_.begin(), s);
        else
            sessions_.push_back(s);
        retry_count_[s] = 0;
        lastOpenTime_ = Now();
    }
    if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(true);
    hasChanged_ = true;
}

void NetLoadingPanel::Step() {
    sessionCount_ = static_cast<int>(sessions_.size());
    hasNetLoading_ = sessionCount_ > 0;
    // While a connection is being made the flag stays set, so the work is only postponed. The open
    // time is not moved, so the seconds spent connecting count towards the time-out.
    if (!hasChanged_ || NetworkManager::socketState() == SocketConnectState::Connecting) return;
    if (NetworkManager::Exists() && NetworkManager::Instance().WaitForReload) return;
    if (sessions_.empty()) {
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetBgMask(false);
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(false);
        hasChanged_ = false;
        return;
    }
    if (lastOpenTime_ < 0) {
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(true);
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetBgMask(false);
        return;
    }
    const double t = Now() - lastOpenTime_;
    if (t > 4) {
        // Lowered before acting, so that after the failure box below the step rests instead of
        // showing the box again every frame. The resend path raises it again.
        hasChanged_ = false;
        net_error_ = true;
        const std::int64_t s = GetNeedRetrySession();
        // Ten time-outs find counts 0 to 9 and resend; the next one finds 10 and gives up.
        if (s == NetSender::kReconnectSession && RetryCount(s) > 9) {
            Engine::Log::Warn("no reply to the reconnect request after {} resends: the game restarts when the box is closed",
                              RetryCount(s));
            if (NetDialogs* dialogs = Ports::Get<NetDialogs>())
                dialogs->ShowMessageBox("", "服务器连接失败, 请尝试重新登录...", [] {
                    if (NetSession* session = Ports::Get<NetSession>()) session->Reload();
                });
            return;
        }
        // Time-outs at counts 0, 1 and 2 just resend; at 3 the count returns to 0 and the
        // connection is dropped. The resend below then makes it 1, so the next disconnect comes
        // after two further plain resends.
        if (s != NetSender::kReconnectSession && RetryCount(s) >= 3) {
            // The connection is open but answers nothing (the server hangs, or what it sent is
            // not a whole frame): a new one is made by the resend below.
            Engine::Log::Warn("no reply to {} (session {}) after {} resends: the connection is restarted",
                              NetSender::ProtocolNameOf(s), s, RetryCount(s));
            retry_count_[s] = 0;
            NetCore::Disconnect();
        }
        // Taken before the resend, because liveness_ goes away with the panel and could not be
        // asked afterwards.
        const Engine::Liveness::Token alive = liveness_.Handle();
        const bool resent = NetSender::TryReSendMessage(s);
        if (!alive.Alive()) return;  // the resend restarted the game and this panel is gone
        if (!resent) {
            // No copy to resend (its continuation is gone): stop waiting for it.
            Engine::Log::Warn("NetLoadingPanel: session {} has nothing to resend", s);
            sessions_.erase(std::remove(sessions_.begin(), sessions_.end(), s), sessions_.end());
            retry_count_.erase(s);
        }
        // Leaves 2 s until the next time-out: opened at 10.0 s, the first comes after 14.0 s, the
        // clock is set to 12.0 s, and the next comes after 16.0 s.
        lastOpenTime_ = Now() - 2;
        // Needed above all when the session was dropped: nothing else would wake the step to hide
        // the masks or try the next session.
        hasChanged_ = true;
        return;
    }
    if (t > 2) {
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetBgMask(true);
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(true);
        return;
    }
    if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetMask(true);
    if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) dialogs->SetBgMask(false);
}

void NetLoadingPanel::OnReceivedNetMsgBefore(std::int64_t s) {
    if (Waits(s)) {
        sessions_.erase(std::remove(sessions_.begin(), sessions_.end(), s), sessions_.end());
        retry_count_.erase(s);
    }
    hasChanged_ = true;
    // After a time-out, an arriving message shows that the connection answers again, so the next
    // waiting request is resent at once instead of at its time-out. This goes on with each message
    // until the list is empty.
    if (net_error_) {
        if (sessions_.empty()) {
            net_error_ = false;
        } else {
            NetSender::TryReSendMessage(GetNeedRetrySession());
            lastOpenTime_ = Now() - 2;
            hasChanged_ = true;
        }
    }
}

// Sent like an ordinary request, so it shows the mask and is resent when unanswered. The next one
// is scheduled only from a valid reply, 30 s after it arrives.
void NetLoadingPanel::SendHeartbeat() {
    auto req = std::make_shared<SprotoType::PHeartbeatReq::request>();
    NetSender::Send<Protocol::PHeartbeatReq>(req, [](const RecordPtr& rsp) {
        auto* reply = dynamic_cast<SprotoType::PHeartbeatReq::response*>(rsp.get());
        if (!reply) return;
        if (NetSession* session = Ports::Get<NetSession>()) session->SetServerTime(static_cast<std::int64_t>(reply->time()), Now());
        // Captures no panel pointer and looks the panel up when the delay ends, since it may have
        // been closed by then.
        Engine::Delay(kHeartbeatSeconds, [] {
            if (NetLoadingPanel::Exists()) NetLoadingPanel::Instance().SendHeartbeat();
        }, Engine::DelayOptions().Unscaled().Tag(kHeartbeatTag));
    });
}

}  // namespace Norvane
