#pragma once
// What the connection layer needs of the layers around it, filled at start-up by their owners:
// the start-up object (login status, enciphering switch, request logger switch, device id,
// restart), the player layer (the logged-in player's id, the stored open id), the server clock,
// the table layer (error-code rows) and the UI layer (the message box and the wait masks).
//
// The connection code sits below the tables and the UI in the build order, so it reaches them
// only through these hooks. An unset hook answers the neutral value (login status 0, switches off,
// empty texts, no error row) and an unset view does nothing.
#include "core/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvane {

// One row of the error-code table as the connection reads it.
struct ErrorCodeRow {
    std::string cnDesc;
    bool client_need_reload = false;
};

// The message box of the UI layer.
class INetMessageBox {
public:
    virtual ~INetMessageBox() = default;
    // Shows a box; onClose runs once when the player closes it. An empty title is a box without one.
    virtual void Show(const std::string& title, const std::string& text, std::function<void()> onClose) = 0;
};

// The two pictures of the network-wait panel: the input mask and the dark mask over it.
class INetWaitMaskView {
public:
    virtual ~INetWaitMaskView() = default;
    virtual void SetMask(bool shown) = 0;
    virtual void SetBgMask(bool shown) = 0;
};

class NetHooks : public Singleton<NetHooks> {
    NORVANE_SINGLETON(NetHooks);

public:
    std::function<int()> loginStatus;               // GamePlayManager.LoginStatus (0, 1, 2)
    std::function<bool()> netEncryption;            // GamePlayManager.NetEncryption
    std::function<bool()> switchLogger;             // GamePlayManager.SwitchLogger
    std::function<void()> reload;                   // GamePlayManager.Reload
    std::function<std::string()> imei;              // GamePlayManager.IMEI
    std::function<std::string()> openId;            // the preference "openid"
    std::function<std::int32_t()> playerUid;        // the logged-in player's uid
    std::function<std::int64_t()> currentServerTime;  // TimeManager.CurrentTime
    // TimeManager.ServerTime and LastReceiveST (real seconds since start-up).
    std::function<void(std::int64_t serverTime, double receivedAt)> setServerTime;
    std::function<std::optional<ErrorCodeRow>(int code)> errorRow;  // the ErrorCode table
    std::shared_ptr<INetMessageBox> messageBox;
    std::shared_ptr<INetWaitMaskView> waitMask;

    static int LoginStatus();
    static bool NetEncryption();
    static bool SwitchLogger();
    static void Reload();
    static std::string Imei();
    static std::string OpenId();
    static std::int32_t PlayerUid();
    static std::int64_t CurrentServerTime();
    static void SetServerTime(std::int64_t serverTime, double receivedAt);
    static std::optional<ErrorCodeRow> ErrorRow(int code);
    static void ShowMessageBox(const std::string& title, const std::string& text, std::function<void()> onClose);
    static void SetMask(bool shown);
    static void SetBgMask(bool shown);

private:
    NetHooks() = default;
};

}  // namespace Norvane
