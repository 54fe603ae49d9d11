#pragma once
// The bridge to the native host application (Engine::NativeHost): every native service is a call
// of a named host method, and the host answers later by calling named callbacks with one text.
//
// Calls work without a bridge object and without a real host: on a host that does not know a
// method the call does nothing and a query answers false, 0 or nothing. The callbacks reach the
// bridge object while it exists (NativeCallbacks routes them) and go on to their receivers (core/platform/HostReceivers.h).
//
// The bridge object sits in the first scene, after GamePlayManager: on creation it asks the host
// for its channel key and sets GamePlayManager's channel and payment channel from ChannelTable.
// Reload destroys it; the next first scene makes a new one.
#include "engine/Component.h"

#include <string>

namespace Norvane {

class AndroidMgr : public Engine::Component {
public:
    AndroidMgr() = default;
    ~AndroidMgr() override;

    // The live bridge, or null.
    static AndroidMgr* instance();

    // ---- calls into the host ----
    static std::string GetChannel();
    static void Login();
    static void LoginOther();
    static void Logout();
    static void Exit();
    static bool HasSDKExitTip();
    static void Register(const std::string& userName, const std::string& userId);
    static void SetUserInfo(const std::string& userName, const std::string& userId);
    static float GetCameraBarHeight();
    static void SavePhoto(const std::string& path, const std::string& callbackObj, const std::string& callbackMethod);
    static void PlayClockSound(const std::string& sound);
    static void StopClockSound();
    static void JumpNotificationSettingIfNeed();
    static void AddNotification(int id, const std::string& title, const std::string& content, const std::string& sound,
                                int hour, int minute, bool repeat);
    static void RemoveNotification(int id);
    static void Log(const std::string& log);
    static void OpenFeedback(const std::string& deviceReport);
    static void UpdateFeedbackCount();
    static bool GetFeedbackRedPoint();
    static bool IsPurchaseReady();
    static void Purchase(const std::string& orderJson);
    static void PurchaseByAli(const std::string& orderJson);
    static void PurchaseByWechat(const std::string& orderJson);
    static void ObtainOwnedPurchases();
    static void CopyTextToClipboard(const std::string& text);
    static bool HasCameraPermission();
    static void CheckAndRequestCameraPermission();
    static void ShareToWechatSession(const std::string& imagePath);
    static void ShareToWechatTimeLine(const std::string& imagePath);
    static void ShareToQQ(const std::string& imagePath);
    static void ShareToQzone(const std::string& imagePath);
    static void ShareToWeibo(const std::string& imagePath);

    // ---- callbacks from the host ----
    void LoginSuccess(const std::string& text);
    void LoginFailure(const std::string& text);
    void OnExitCancel(const std::string&) {}
    void OnExitConfirm(const std::string&) {}
    void PurchaseSuccess(const std::string& text);
    void PurchaseFailure(const std::string& text);
    void PurchaseClose(const std::string& text);
    void ShareSuccess(const std::string& text);
    void ShareFailure(const std::string& text);

    // Handles a callback by name; false when the bridge has no such callback.
    bool Receive(const std::string& method, const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Norvane
