#pragma once
// The network-wait panel's logic and the request watchdog. Every request sent with a reply
// continuation registers its session here; the input mask shows at once, the dark mask after
// 2 s; when no reply has come for 4 s the oldest waiting request is resent under its session,
// then every 2 s; a session resent three times forces a disconnect, so the next resend
// reconnects; the reconnect session -999 always goes first and, at its eleventh time-out, the
// failure box and a full restart follow. It also runs the 30 s heartbeat and answers the
// server-closed push.
//
// "now" is the real time since start-up (unaffected by the time scale). The pictures are reached
// through the port NetDialogs until the UI framework carries the panel's template.
#include "core/events/EventSubscriptions.h"
#include "core/util/Singleton.h"
#include "engine/Liveness.h"

#include <memory>
#include <cstdint>
#include <map>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Norvane {

struct NetLoadingPanelData {
    std::int64_t _session = 0;
    bool InsertFirst = false;
};

class NetLoadingPanel : public Singleton<NetLoadingPanel> {
    NORVANE_SINGLETON(NetLoadingPanel);

public:
    static constexpr const char* NAME = "NetLoadingPanel";
    static constexpr int kServerClosedTag = 20013;

    // Opens the panel (creating it on first use) for the session.
    static void Open(const NetLoadingPanelData& data);
    // Destroys the panel (the restart does this); stops the heartbeat.
    static void Close();
    // The requests waiting for their reply now (0 without the panel): a request counts from its
    // send, and no longer once its reply has arrived.
    static int SendingCount();

    std::int64_t GetNeedRetrySession() const;
    bool HasReconnectSession() const;
    int RetryCount(std::int64_t session) const;
    const std::vector<std::int64_t>& sessions() const { return sessions_; }
    bool netError() const { return net_error_; }

    // The per-frame step (run by a frame service).
    void Step();
    void SendHeartbeat();

private:
    NetLoadingPanel();
    ~NetLoadingPanel() override;
    void OnSingletonInit() override;
    void OnShow(const NetLoadingPanelData& data);
    void OnReceivedNetMsgBefore(std::int64_t session);
    bool Waits(std::int64_t session) const;
    static double Now();

    std::vector<std::int64_t> sessions_;
    std::map<std::int64_t, int> retry_count_;
    int sessionCount_ = 0;
    double lastOpenTime_ = -1;
    bool hasNetLoading_ = false;
    bool hasChanged_ = false;
    bool net_error_ = false;
    NetLoadingPanelData mData_;
    EventSubscriptions subscriptions_;
    Engine::Runtime* runtime_ = nullptr;
    int hook_ = 0;
    // Cleared when this panel is destroyed: a resend can reconnect and a reconnect can restart the
    // game, which closes this panel in the middle of its own Step.
    Engine::Liveness liveness_;
};

}  // namespace Norvane
