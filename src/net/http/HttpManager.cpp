/*
 * Turns each service call into one request, hands it to the engine's HTTP client and packs the
 * caller's callback into the closure that handles the reply. A call reads the current settings
 * first, builds the address and, for a POST, the JSON body, and sends. When the client delivers
 * the response, the closure logs a failure or decodes the body, then runs the callback behind a
 * guard that catches exceptions. Feedback calls that need a player still go through the client
 * when nobody is logged in, so their callback also comes later.
 */
#include "net/http/HttpManager.h"

#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "net/http/HttpProtocoJson.h"

#include <exception>
#include <memory>
#include <utility>

namespace Norvane {

namespace {

constexpr const char* kJson = "application/json";

// Runs a caller's callback; nothing it throws leaves this layer.
template <class Fn, class... A>
bool RunCallback(const char* what, const Fn& fn, A&&... args) {
    // An empty callback counts as a success. ReqServerList relies on the result: with no success
    // callback, a good reply must not end in the failure callback.
    if (!fn) return true;
    try {
        fn(std::forward<A>(args)...);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("[HttpManager] {} callback failed: {}", what, e.what());
    } catch (...) {
        Engine::Log::Error("[HttpManager] {} callback failed", what);
    }
    return false;
}

std::string Reason(const Engine::HttpResponse& r) {
    if (!r.error.empty()) return r.error;
    // The client's own error text comes first. Without one, status 500 gives "HTTP status 500" and
    // status 0 gives "no response".
    return r.status ? "HTTP status " + std::to_string(r.status) : std::string("no response");
}

void LogFailure(const char* what, const std::string& reason) {
    Engine::Log::Warn("[HttpManager] {} failed: {}", what, reason);
}

Engine::HttpRequest MakeRequest(const HttpManager::Settings& s, std::string method, std::string url) {
    Engine::HttpRequest rq;
    rq.method = std::move(method);
    rq.url = std::move(url);
    // Zero and negative values fall back to the default, so -1 gives 15 seconds while 0.3 is kept
    // as it is.
    rq.timeoutSeconds = s.timeoutSeconds > 0 ? s.timeoutSeconds : HttpManager::DefaultTimeoutSeconds;
    rq.connectTimeoutSeconds =
        s.connectTimeoutSeconds > 0 ? s.connectTimeoutSeconds : HttpManager::DefaultConnectTimeoutSeconds;
    return rq;
}

Engine::HttpRequest MakePost(const HttpManager::Settings& s, std::string url, std::string body) {
    Engine::HttpRequest rq = MakeRequest(s, "POST", std::move(url));
    rq.body = std::move(body);
    rq.contentType = kJson;
    return rq;
}

// A request that cannot be built still ends through the client (an unusable address fails at
// the next Poll), so its callback never runs inside the call that asked for it.
Engine::HttpRequest Refused(const HttpManager::Settings& s) { return MakeRequest(s, "POST", std::string()); }

std::string FeedbackUrl(const HttpManager::Settings& s, const char* path) {
    // Trailing slashes are dropped because each path starts with its own: a route ending in
    // "/feedback/" and the path "/topic/new" join as "/feedback/topic/new".
    std::string base = s.feedbackRoute;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

// Decoded reply or the failure record (ret -1, no data), delivered once.
template <class Record>
Engine::HttpClient::Callback RecordReply(const char* what, std::function<void(const Record&)> callback,
                                         std::string refusal = {}) {
    // `what` is captured as a bare pointer and read when the reply arrives, so callers must pass a
    // string literal or other text that outlives the request.
    return [what, callback = std::move(callback), refusal = std::move(refusal)](const Engine::HttpResponse& r) {
        Record record;
        std::string error;
        // The refusal is tested before the response, because a refused request fails with the
        // client's complaint about the empty address, which would hide the real reason in the log.
        if (!refusal.empty()) {
            LogFailure(what, refusal);
        } else if (!r.ok) {
            LogFailure(what, Reason(r));
        } else if (HttpProtocoJson::Read(r.body, record, error)) {
            // The result is ignored on purpose of the once-only rule: if the callback throws on a
            // good record, it is not called again with the failure record.
            RunCallback(what, callback, record);
            return;
        } else {
            LogFailure(what, error);
        }
        // A fresh record is used, so nothing that Read stored before it failed reaches the caller.
        Record failed;
        failed.ret = -1;
        RunCallback(what, callback, failed);
    };
}

// The caller learns only that the request has ended.
Engine::HttpClient::Callback DoneReply(const char* what, HttpManager::DoneCallback callback, std::string refusal = {}) {
    // The response body is not looked at here; a reply that is not JSON still counts as completed
    // as long as the client reports it ok.
    return [what, callback = std::move(callback), refusal = std::move(refusal)](const Engine::HttpResponse& r) {
        if (!refusal.empty()) LogFailure(what, refusal);
        else if (!r.ok) LogFailure(what, Reason(r));
        RunCallback(what, callback);
    };
}

// Must stay non-empty, since the reply closures take an empty refusal to mean that the request was
// really sent.
const char* kNoPlayer = "no player is logged in";

}  // namespace

void HttpManager::SetSettings(std::optional<Settings> settings) { settings_ = std::move(settings); }

// Fixed settings replace the start-up values as a whole. A field left empty in them is not filled
// in from FromStartup().
HttpManager::Settings HttpManager::CurrentSettings() const { return settings_ ? *settings_ : FromStartup(); }

void HttpManager::SetPlayerSource(std::function<std::optional<PlayerIdentity>()> source) {
    playerSource_ = std::move(source);
}

std::string HttpManager::ServerListUrl() const {
    const Settings s = CurrentSettings();
    const auto& app = Engine::Application::Settings();
    using Engine::HttpClient;
    // The configured address must not carry a query of its own, since the first parameter is added
    // with "?".
    std::string url = s.serverUrl;
    url += "?game_id=3";
    url += "&imei=" + HttpClient::PercentEncode(app.deviceUniqueIdentifier);
    url += "&channel_id=" + HttpClient::PercentEncode(std::to_string(s.channelId));
    url += "&os=" + HttpClient::PercentEncode(app.platform);
    url += "&version=" + HttpClient::PercentEncode(app.version);
    return url;
}

std::string HttpManager::PurchaseSign(std::string_view tranId, std::string_view tradeId, std::string_view extInfo) {
    std::string joined;
    joined.reserve(tranId.size() + tradeId.size() + extInfo.size());
    joined.append(tranId).append(tradeId).append(extInfo);
    return StringHelper::GetMD5(joined);
}

void HttpManager::ReqServerList(ServerListCallback success, DoneCallback failure) {
    const Settings s = CurrentSettings();
    // The failure callback is reached in three ways: a failed response, a body that does not
    // decode, and a success callback that throws. Only a success callback that returns normally
    // ends the closure early.
    auto done = [success = std::move(success), failure = std::move(failure)](const Engine::HttpResponse& r) {
        constexpr const char* what = "server list";
        if (!r.ok) {
            LogFailure(what, Reason(r));
        } else {
            HttpProtoco::server_data record;
            std::string error;
            if (HttpProtocoJson::Read(r.body, record, error)) {
                // A failure while the caller applies the record is the caller's failure path too.
                if (RunCallback(what, success, record)) return;
            } else {
                LogFailure(what, error);
            }
        }
        RunCallback(what, failure);
    };
    Engine::HttpClient::Instance().Send(MakeRequest(s, "GET", ServerListUrl()), std::move(done));
}

void HttpManager::ReqNotice(NoticeCallback callback) {
    const Settings s = CurrentSettings();
    Engine::HttpClient::Instance().Send(MakeRequest(s, "GET", s.noticeUrl),
                                        RecordReply<HttpProtoco::notice_history>("notice history", std::move(callback)));
}

void HttpManager::ReqPurchaseReceipt(const std::string& tranId, const std::string& tradeId, const std::string& extInfo) {
    const Settings s = CurrentSettings();
    HttpProtoco::purchase_receipt_info info;
    info.tran_id = tranId;
    info.trade_id = tradeId;
    info.ext_info = extInfo;
    // The digest covers the texts as passed in, before the JSON writer escapes them.
    info.sign = PurchaseSign(tranId, tradeId, extInfo);
    // With a null callback the closure only logs a failure; the caller has no other sign of it.
    Engine::HttpClient::Instance().Send(MakePost(s, s.purchaseQueryUrl, HttpProtocoJson::Write(info)),
                                        DoneReply("purchase query", nullptr));
}

void HttpManager::ReqFeedbackTopics(TopicsCallback callback) {
    const Settings s = CurrentSettings();
    // The source is asked on every call, so a login or logout takes effect with the next request.
    // A source that was not set counts as nobody logged in.
    const auto player = playerSource_ ? playerSource_() : std::nullopt;
    auto& client = Engine::HttpClient::Instance();
    constexpr const char* what = "feedback topics";
    if (!player) {
        client.Send(Refused(s), RecordReply<HttpProtoco::feedback_topics_rsp>(what, std::move(callback), kNoPlayer));
        return;
    }
    HttpProtoco::feedback_topics_req req;
    req.uid = player->uid;
    client.Send(MakePost(s, FeedbackUrl(s, "/user/topic"), HttpProtocoJson::Write(req)),
                RecordReply<HttpProtoco::feedback_topics_rsp>(what, std::move(callback)));
}

void HttpManager::ReqFeedbackNewTopics(const std::string& title, const std::string& content, int type,
                                       DoneCallback callback) {
    const Settings s = CurrentSettings();
    const auto player = playerSource_ ? playerSource_() : std::nullopt;
    auto& client = Engine::HttpClient::Instance();
    constexpr const char* what = "new feedback topic";
    if (!player) {
        client.Send(Refused(s), DoneReply(what, std::move(callback), kNoPlayer));
        return;
    }
    const auto& app = Engine::Application::Settings();
    HttpProtoco::feedback_newtopics_req req;
    req.uid = player->uid;
    req.fb_type = type;
    req.fb_title = title;
    req.fb_content = content;
    req.status = 0;
    req.login_type = s.loginType;
    req.channel_id = s.channelId;
    // This is the full operating system text, unlike the server list's os parameter, which sends
    // the platform name.
    req.os = app.operatingSystem;
    req.version = app.version;
    req.model = app.deviceModel;
    req.imei = app.deviceUniqueIdentifier;
    req.open_id = player->open_id;
    client.Send(MakePost(s, FeedbackUrl(s, "/topic/new"), HttpProtocoJson::Write(req)),
                DoneReply(what, std::move(callback)));
}

// The topic is identified by its id alone, so this request and the reply below do not ask the
// player source and also go out when nobody is logged in.
void HttpManager::ReqFeedbackTopicsDetail(int id, DetailCallback callback) {
    const Settings s = CurrentSettings();
    HttpProtoco::feedback_detail_req req;
    req.fd_id = id;
    Engine::HttpClient::Instance().Send(
        MakePost(s, FeedbackUrl(s, "/topic/detail"), HttpProtocoJson::Write(req)),
        RecordReply<HttpProtoco::feedback_detail_rsp>("feedback detail", std::move(callback)));
}

void HttpManager::ReqFeedbackReplyTopics(int id, const std::string& content, int type, DoneCallback callback) {
    const Settings s = CurrentSettings();
    HttpProtoco::feedback_reply_req req;
    req.fd_id = id;
    req.fb_type = type;
    req.fb_content = content;
    req.status = 0;
    req.gm_id = 0;
    Engine::HttpClient::Instance().Send(MakePost(s, FeedbackUrl(s, "/topic/reply"), HttpProtocoJson::Write(req)),
                                        DoneReply("feedback reply", std::move(callback)));
}

HttpManager::Settings HttpManager::FromStartup() {
    Settings s;
    // Without a start-up object, the values come from default-constructed settings and fixed
    // enumerators, so a request can still be built.
    if (GamePlayManager* gpm = GamePlayManager::Instance()) {
        s.serverUrl = gpm->ServerUrl;
        // The enumerators' numeric values are what the services receive, so renumbering either
        // enum changes the requests.
        s.channelId = static_cast<int>(gpm->channelType);
        s.loginType = static_cast<int>(gpm->loginType);
    } else {
        s.serverUrl = GamePlayObjectSettings().ServerUrl;
        s.channelId = static_cast<int>(ChannelType::Norvane);
        s.loginType = static_cast<int>(LoginType::None);
    }
    // Both routes are static functions and need no start-up object. The time-outs are not touched
    // and keep the defaults of Settings.
    s.noticeUrl = GamePlayManager::NoticeRoute();
    s.feedbackRoute = GamePlayManager::FeedbackRoute();
    return s;
}

void HttpManager::RegisterWithCore() {
    // The instance is first asked for when the registry runs this function, not when it is
    // registered.
    ManagerRegistry::Register(ManagerId::HttpManager, [] { HttpManager::Instance().Init(); });
}

}  // namespace Norvane
