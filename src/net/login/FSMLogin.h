#pragma once
// The login state machine: reuses the stored login record or waits for the account login,
// connects to the game server of the server list, asks the session cipher when enciphering is on,
// sends PLogin, stores the login record, tells the server once nothing is pending that all login
// data has arrived, and runs the real-name check of channels that need it. The login panel starts
// it and steps it every 0.1 s until it stops.
//
// A PLogin reply is tied to the attempt that sent it: a reply that comes after its attempt timed
// out (or after a later attempt started) is ignored, so it cannot push a later login on with
// stale data. A reply with result 0 but no player record is a refused login. Every continuation
// a state hands out (the connect, the replies, the error box) holds the state weakly: once a
// restart has freed the machine, it does nothing.
#include "net/fsm/FSMManager.h"
#include "net/login/LoginRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace SprotoType {
class LoginData;
class PlayerData;
}  // namespace SprotoType

namespace Norvane {

class FSMLogin : public FSMManager {
public:
    static constexpr float Timeout = 10;
    static constexpr const char* LoginRecordKey = LoginRecord::Key;
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";
    static constexpr const char* AutoLogin = "AutoLogin";
    static constexpr const char* ManualLogin = "ManualLogin";

    static constexpr const char* CheckLoginRecord = "CheckLoginRecord";
    static constexpr const char* LoginWithRecord = "LoginWithRecord";
    static constexpr const char* CheckLoginChannel = "CheckLoginChannel";
    static constexpr const char* SDKAutoLogin = "SDKAutoLogin";
    static constexpr const char* SDKManualLogin = "SDKManualLogin";
    static constexpr const char* GameLogin = "GameLogin";
    static constexpr const char* GameConnect = "GameConnect";
    static constexpr const char* LoginSuccess = "LoginSuccess";
    static constexpr const char* LoginError = "LoginError";
    static constexpr const char* CheckIdentificationType = "CheckIdentificationType";
    static constexpr const char* InnerIdentity = "InnerIdentity";
    static constexpr const char* IdentificationSuccess = "IdentificationSuccess";

    static FSMLogin& Instance();
    static bool Exists();
    static void UnInit();

    void Init() override;
    void Start() override;
    void AddLog(std::string_view text) override;

    void SwitchAccount();
    void OnSDKLoginSuccess(const std::string& json);
    void OnSDKLoginFailure(const std::string& reason);
    void OnIdentificationSuccess(bool isGuest);

    // The host's channel name mapped to a login type (-1 for none).
    static int GetLoginType(const std::string& channelName);
    static bool IsAutoChannelLogin(int loginType);

    std::optional<LoginInfo> loginInfo;
    std::shared_ptr<SprotoType::LoginData> loginData;
    std::shared_ptr<SprotoType::PlayerData> playerInfo;  // the profile of the last login reply
    bool isNewPlay = false;
    int errorCode = -1;
    std::string errorDescribe;

    FSMLogin();
    ~FSMLogin() override;
};

}  // namespace Norvane
