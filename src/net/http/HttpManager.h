#pragma once
// The client's HTTP services: the server list, the notice history, the purchase query and the
// player-feedback service. Each operation builds one request, sends it through the program's
// HTTP client (Engine::HttpClient) and returns at once; its callback runs later on the main
// thread, when the client's Poll delivers the outcome. Each request keeps its caller's callback
// in a closure of its own, so requests in flight share nothing and every callback runs once.
//
// Outcomes
//   ReqServerList          success: the decoded record; any failure (no connection, time-out,
//                          HTTP error status, a body that does not read as a server list, or an
//                          exception thrown by the success callback): the failure callback.
//   ReqNotice, ReqFeedbackTopics, ReqFeedbackTopicsDetail
//                          the decoded record; on failure a record with ret -1 and no data.
//   ReqFeedbackNewTopics, ReqFeedbackReplyTopics
//                          the callback, once, whether the request succeeded or not.
//   ReqPurchaseReceipt     nothing is reported.
// Failures are logged with their reason (never with the request's address or body).
//
// Addresses, channel and login type come from the start-up object (GamePlayManager) unless fixed
// settings are given; the device facts from the application settings; the logged-in player's ids
// from the player source, which the player layer sets. Every request has a time-out. Main
// thread only.
#include "core/util/Singleton.h"
#include "net/http/HttpProtoco.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class HttpManager : public Singleton<HttpManager> {
    NORVANE_SINGLETON(HttpManager);

public:
    struct Settings {
        std::string serverUrl;         // path "/paycenter/serverlist"
        std::string noticeUrl;         // path "/notice/history"
        std::string purchaseQueryUrl = "https://127.0.0.1/paycenter/payquery";  // another host than the list's
        std::string feedbackRoute;     // base address ending in "/feedback" (port 5050)
        int channelId = 0;   // the distribution channel (ChannelType)
        int loginType = -1;  // the LoginType of the current login
        double timeoutSeconds = 15;        // whole request; values <= 0 mean this default
        double connectTimeoutSeconds = 10;  // values <= 0 mean this default
    };
    struct PlayerIdentity {
        std::int64_t uid = 0;
        std::string open_id;
    };

    using ServerListCallback = std::function<void(const HttpProtoco::server_data&)>;
    using NoticeCallback = std::function<void(const HttpProtoco::notice_history&)>;
    using TopicsCallback = std::function<void(const HttpProtoco::feedback_topics_rsp&)>;
    using DetailCallback = std::function<void(const HttpProtoco::feedback_detail_rsp&)>;
    using DoneCallback = std::function<void()>;

    static constexpr double DefaultTimeoutSeconds = 15;
    static constexpr double DefaultConnectTimeoutSeconds = 10;

    // Sets nothing up (the HTTP client needs none); kept for the start-up's manager order.
    void Init() {}

    // Fixed settings in place of the start-up object's (nothing: back to those).
    void SetSettings(std::optional<Settings> settings);
    // What the next request uses: the fixed settings, or else FromStartup().
    Settings CurrentSettings() const;
    // The start-up object's live values (its server-list address, notice and feedback routes,
    // channel and login type), read before every request so later changes are seen; the
    // defaults of its settings while it does not exist.
    static Settings FromStartup();
    // The logged-in player's ids for the feedback requests; nothing while no one is logged in.
    void SetPlayerSource(std::function<std::optional<PlayerIdentity>()> source);

    void ReqServerList(ServerListCallback success, DoneCallback failure);
    void ReqNotice(NoticeCallback callback);
    void ReqPurchaseReceipt(const std::string& tranId, const std::string& tradeId, const std::string& extInfo);
    void ReqFeedbackTopics(TopicsCallback callback);
    void ReqFeedbackNewTopics(const std::string& title, const std::string& content, int type, DoneCallback callback);
    void ReqFeedbackTopicsDetail(int id, DetailCallback callback);
    void ReqFeedbackReplyTopics(int id, const std::string& content, int type, DoneCallback callback);

    // The server-list address with its query: game_id, imei, channel_id, os, version in this
    // order, every value percent-encoded.
    std::string ServerListUrl() const;
    // The purchase-query signature: MD5 of tranId + tradeId + extInfo as lower-case hex.
    static std::string PurchaseSign(std::string_view tranId, std::string_view tradeId, std::string_view extInfo);

    // Hooks Init into the start-up's manager order.
    static void RegisterWithCore();

private:
    HttpManager() = default;
    ~HttpManager() override = default;

    std::optional<Settings> settings_;
    std::function<std::optional<PlayerIdentity>()> playerSource_;
};

}  // namespace Norvane
