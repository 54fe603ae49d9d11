/*
 * Passes calls from the program to the native host by method name, and passes the host's callbacks
 * on to receivers. Outgoing methods are static and go through Call, which turns an exception into
 * an empty answer, so they need no bridge object. Incoming texts enter at Receive, which picks the
 * callback by name; the callback looks up its receiver in Ports and does nothing when none is
 * registered. Awake sets the channel, then publishes the object for instance() and attaches the
 * callbacks.
 */
#include "core/platform/AndroidMgr.h"

#include "core/boot/GamePlayManager.h"
#include "core/platform/HostReceivers.h"
#include "core/platform/ChannelTable.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NativeHost.h"

#include <charconv>
#include <cmath>

namespace Norvane {
namespace {

Engine::Ref<AndroidMgr>& Current() {
    static Engine::Ref<AndroidMgr> current;  // a weak handle: reads null once the bridge is gone
    return current;
}

// Logs a std::exception from the host and returns an empty text, so a failed query reads as false,
// 0 or "" and the caller cannot tell it from a real answer of that kind.
std::string Call(std::string_view method, std::vector<Engine::NativeArg> args = {}) {
    try {
        return Engine::NativeHost::Current().Call(method, args);
    } catch (const std::exception& e) {
        Engine::Log::Error("AndroidMgr: {} failed: {}", method, e.what());
        return {};
    }
}

// Matches these three spellings exactly; "TRUE", "yes" or "true " with a space count as false.
bool AnswerBool(const std::string& answer) { return answer == "true" || answer == "True" || answer == "1"; }

// The whole text must be one finite number: "72.5" gives 72.5, while "72px" gives 0 because
// parsing stops before the end. from_chars also accepts "inf" and "nan", which is why isfinite is
// tested.
float AnswerFloat(const std::string& answer) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
    if (ec != std::errc() || ptr != answer.data() + answer.size() || !std::isfinite(value)) return 0;
    return value;
}


}  // namespace

AndroidMgr::~AndroidMgr() = default;

// A bridge that is being destroyed is already reported as null, even while the handle still
// reaches it.
AndroidMgr* AndroidMgr::instance() {
    AndroidMgr* m = Current().Get();
    return m && !m->IsDestroying() ? m : nullptr;
}

void AndroidMgr::Awake() {
    // Channel set-up: GamePlayManager comes first in the first scene.
    ChannelRow row = ChannelTable::Resolve(GetChannel());
    // Without a GamePlayManager the channel stays unset, but the bridge still starts and receives
    // callbacks.
    if (GamePlayManager* gpm = GamePlayManager::Instance()) {
        gpm->channelType = row.channel;
        gpm->payChannelType = row.payChannel;
    } else {
        Engine::Log::Warn("AndroidMgr: no GamePlayManager to set the channel on");
    }
    // Published before the callbacks are attached, so instance() can already find this bridge when
    // Attach runs.
    Current() = this;
    if (gameObject()) Engine::DontDestroyOnLoad(gameObject());
    NativeCallbacks::Attach();
}

void AndroidMgr::OnDestroy() {
    // Clears the handle only if it still points here. If a newer bridge has taken over before this
    // one is destroyed, the newer one stays current.
    if (Current().Get() == this) Current().Reset();
}

// A failed call gives "", and Awake hands that to ChannelTable::Resolve like any other key.
std::string AndroidMgr::GetChannel() { return Call("GetChannel"); }
void AndroidMgr::Login() { Call("Login"); }
void AndroidMgr::LoginOther() { Call("LoginOther"); }
void AndroidMgr::Logout() { Call("Logout"); }
void AndroidMgr::Exit() { Call("Exit"); }
// The quoted text is the name the host knows and may differ from the method here: this one asks
// "HasExitTip". Renaming a C++ method must leave the text alone.
bool AndroidMgr::HasSDKExitTip() { return AnswerBool(Call("HasExitTip")); }
void AndroidMgr::Register(const std::string& userName, const std::string& userId) {
    Call("Register", {userName, userId});
}
void AndroidMgr::SetUserInfo(const std::string& userName, const std::string& userId) {
    Call("SetUserInfo", {userName, userId});
}
// 0 stands both for a height of zero and for an answer that could not be read.
float AndroidMgr::GetCameraBarHeight() { return AnswerFloat(Call("GetCameraBarHeight")); }
// The object and method names for the reply go to the host unchanged. Receive has no photo
// callback of its own.
void AndroidMgr::SavePhoto(const std::string& path, const std::string& callbackObj, const std::string& callbackMethod) {
    Call("SavePhoto", {path, callbackObj, callbackMethod});
}
// The clock and notification methods begin with a small letter on the host side, unlike most
// others here; keep the spelling exactly.
void AndroidMgr::PlayClockSound(const std::string& sound) { Call("playClockSound", {sound}); }
void AndroidMgr::StopClockSound() { Call("stopClockSound"); }
void AndroidMgr::JumpNotificationSettingIfNeed() { Call("jumpToNotificationSettingIfNeed"); }
void AndroidMgr::AddNotification(int id, const std::string& title, const std::string& content, const std::string& sound,
                                 int hour, int minute, bool repeat) {
    // The host gets these by position, with their types mixed, so the order here is part of the
    // contract.
    Call("addNotification", {id, title, content, sound, hour, minute, repeat});
}
void AndroidMgr::RemoveNotification(int id) { Call("removeNotification", {id}); }
void AndroidMgr::Log(const std::string& log) { Call("Log", {log}); }
// The host method is called "Feedback", without the "Open".
void AndroidMgr::OpenFeedback(const std::string& deviceReport) { Call("Feedback", {deviceReport}); }
void AndroidMgr::UpdateFeedbackCount() { Call("UpdateFeedbackCount"); }
bool AndroidMgr::GetFeedbackRedPoint() { return AnswerBool(Call("GetFeedbackRedPoint")); }
bool AndroidMgr::IsPurchaseReady() { return AnswerBool(Call("isPurchaseReady")); }
// Returns no result. The outcome comes later through PurchaseSuccess, PurchaseFailure or
// PurchaseClose.
void AndroidMgr::Purchase(const std::string& orderJson) { Call("Purchase", {orderJson}); }
void AndroidMgr::PurchaseByAli(const std::string& orderJson) { Call("PurchaseByAli", {orderJson}); }
void AndroidMgr::PurchaseByWechat(const std::string& orderJson) { Call("PurchaseByWechat", {orderJson}); }
void AndroidMgr::ObtainOwnedPurchases() { Call("ObtainOwnedPurchases"); }
void AndroidMgr::CopyTextToClipboard(const std::string& text) { Call("CopyTextToClipboard", {text}); }
bool AndroidMgr::HasCameraPermission() { return AnswerBool(Call("HasCameraPermission")); }
void AndroidMgr::CheckAndRequestCameraPermission() { Call("CheckAndRequestCameraPermission"); }
void AndroidMgr::ShareToWechatSession(const std::string& imagePath) { Call("ShareToWechatSession", {imagePath}); }
void AndroidMgr::ShareToWechatTimeLine(const std::string& imagePath) { Call("ShareToWechatTimeLine", {imagePath}); }
void AndroidMgr::ShareToQQ(const std::string& imagePath) { Call("ShareToQQ", {imagePath}); }
void AndroidMgr::ShareToQzone(const std::string& imagePath) { Call("ShareToQzone", {imagePath}); }
void AndroidMgr::ShareToWeibo(const std::string& imagePath) { Call("ShareToWeibo", {imagePath}); }

void AndroidMgr::LoginSuccess(const std::string& text) {
    // An empty text is not treated as a login and is dropped without telling the receiver;
    // LoginFailure does forward an empty text.
    if (text.empty()) return;
    if (auto* login = Ports::Get<HostLoginReceiver>()) login->Success(text);
}
void AndroidMgr::LoginFailure(const std::string& text) {
    if (auto* login = Ports::Get<HostLoginReceiver>()) login->Failure(text);
}
void AndroidMgr::PurchaseSuccess(const std::string& text) {
    if (auto* purchase = Ports::Get<HostPurchaseReceiver>()) purchase->Success(text);
}
void AndroidMgr::PurchaseFailure(const std::string& text) {
    if (auto* purchase = Ports::Get<HostPurchaseReceiver>()) purchase->Failure(text);
}
// The text from the host is dropped, as the receiver's Close takes none. The two share callbacks
// do the same.
void AndroidMgr::PurchaseClose(const std::string&) {
    if (auto* purchase = Ports::Get<HostPurchaseReceiver>()) purchase->Close();
}
void AndroidMgr::ShareSuccess(const std::string&) {
    if (auto* share = Ports::Get<HostShareReceiver>()) share->Success();
}
void AndroidMgr::ShareFailure(const std::string&) {
    if (auto* share = Ports::Get<HostShareReceiver>()) share->Failure();
}

// Names are compared exactly, including case. True means that the name is known, not that anything
// acted on it: OnExitCancel has an empty body, and a callback without a registered receiver also
// returns true. A new callback needs its own branch here, or it is reported as unknown.
bool AndroidMgr::Receive(const std::string& method, const std::string& text) {
    if (method == "LoginSuccess") LoginSuccess(text);
    else if (method == "LoginFailure") LoginFailure(text);
    else if (method == "OnExitCancel") OnExitCancel(text);
    else if (method == "OnExitConfirm") OnExitConfirm(text);
    else if (method == "PurchaseSuccess") PurchaseSuccess(text);
    else if (method == "PurchaseFailure") PurchaseFailure(text);
    else if (method == "PurchaseClose") PurchaseClose(text);
    else if (method == "ShareSuccess") ShareSuccess(text);
    else if (method == "ShareFailure") ShareFailure(text);
    else return false;
    return true;
}

}  // namespace Norvane
