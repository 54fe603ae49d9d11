#include "net/NetLayer.h"

#include "core/ports/Ports.h"
#include "core/boot/GamePlayManager.h"
#include "core/platform/HostReceivers.h"
#include "core/time/TimeManager.h"
#include "core/util/DocTexts.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "core/services/CommonProxy.h"
#include "core/services/ServerErrorCheck.h"
#include "net/ConnectionRestart.h"
#include "net/NetCore.h"
#include "net/CommonPushes.h"
#include "net/ErrorCodeRows.h"
#include "net/NetDialogs.h"
#include "net/NetSession.h"
#include "net/login/AlarmRinging.h"
#include "net/login/ChannelRealName.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginPlayer.h"
#include "net/login/LoginTables.h"
#include "net/login/LoginUiBinding.h"
#include "net/login/OpenMessageTopBar.h"
#include "net/login/OpenWebPage.h"
#include "net/login/OpeningGuide.h"
#include "net/login/StartupServices.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/atlas/TexIconNames.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/NetWaitMaskView.h"

#include <memory>

namespace Norvane {
namespace {

// The start-up object, the stored open id, the login's player and the server clock.
class GamePlaySession final : public NetSession {
public:
    int LoginStatus() override { return Gpm() ? Gpm()->LoginStatus : 0; }
    bool NetEncryption() override { return Gpm() && Gpm()->NetEncryption; }
    bool SwitchLogger() override { return Gpm() && Gpm()->SwitchLogger; }
    void Reload() override {
        if (Gpm()) Gpm()->Reload();
        else Engine::Log::Warn("restart asked but there is no start-up object");
    }
    std::string Imei() override { return Gpm() ? Gpm()->IMEI() : std::string(); }
    std::string OpenId() override { return Engine::Preferences::GetString("openid"); }
    std::int32_t PlayerUid() override {
        return FSMLogin::Exists() && FSMLogin::Instance().playerInfo ? FSMLogin::Instance().playerInfo->uid() : 0;
    }
    std::int64_t CurrentServerTime() override { return TimeManager::CurrentTime(); }
    void SetServerTime(std::int64_t serverTime, double receivedAt) override {
        TimeManager::SetServerTime(serverTime, receivedAt);
    }

private:
    static GamePlayManager* Gpm() { return GamePlayManager::Instance(); }
};

// The connection's boxes on the game's message box (a titled "错误" box for server errors, an
// untitled one for the wait panel's failures) and the masks on the wait-mask panel.
class UiNetDialogs final : public NetDialogs {
public:
    void ShowMessageBox(const std::string& title, const std::string& text, std::function<void()> onClose) override {
        MessageBox::ShowNetError(title, text, std::move(onClose));
    }
    void SetMask(bool shown) override { view_.SetMask(shown); }
    void SetBgMask(bool shown) override { view_.SetBgMask(shown); }

private:
    NetWaitMaskView view_;
};

// The host SDK's account login goes to the login state machine.
class SdkLogin final : public HostLoginReceiver {
public:
    void Success(const std::string& json) override { FSMLogin::Instance().OnSDKLoginSuccess(json); }
    void Failure(const std::string& reason) override { FSMLogin::Instance().OnSDKLoginFailure(reason); }
};

class ErrorCodeCheck final : public ServerErrorCheck {
public:
    void Handle(int result, const std::string& errMsg) override { NetCore::HandleErrorCode(result, errMsg); }
};

}  // namespace

void NetLayer::Install() {
    Ports::Provide<ServerErrorCheck>("net", std::make_shared<ErrorCodeCheck>());
    Ports::Provide<NetRestart>("net", std::make_shared<ConnectionRestart>());
    // The connection itself: the running client, its boxes and masks, and the error-code rows.
    Ports::Use<NetSession>("net");
    Ports::Provide<NetSession>("net", std::make_shared<GamePlaySession>());
    Ports::Use<NetDialogs>("net");
    Ports::Provide<NetDialogs>("net", std::make_shared<UiNetDialogs>());
    Ports::Use<ErrorCodeRows>("net");
    // The login flow: its screens, and what it asks of the tables and the features above.
    Ports::Use<LoginUi>("net");
    Ports::Provide<LoginUi>("net", std::make_shared<LoginScreens>());
    Ports::Use<StartupServices>("net");
    Ports::Provide<StartupServices>("net", std::make_shared<DownloaderStartup>());
    Ports::Use<LoginTables>("net");
    Ports::Use<DocTexts>("net");      // the login's message texts
    Ports::Use<TexIconNames>("net");  // the login backgrounds' pictures
    Ports::Use<LoginPlayer>("net");
    Ports::Use<OpeningGuide>("net");
    Ports::Use<OpenMessageTopBar>("net");
    Ports::Use<OpenWebPage>("net");
    Ports::Use<AlarmRinging>("net");
    Ports::Use<ChannelRealName>("net");
    Ports::Provide<HostLoginReceiver>("net", std::make_shared<SdkLogin>());
    BindCommonPush<Protocol::PKickBySys>([](CommonProxy& proxy, const RecordPtr& push) -> RecordPtr {
        if (auto kick = std::dynamic_pointer_cast<SprotoType::PKickBySys::request>(push))
            proxy.OnKickBySys(kick->result(), kick->err_msg());
        return nullptr;
    });
}

}  // namespace Norvane
