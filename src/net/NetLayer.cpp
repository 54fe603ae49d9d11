#include "net/NetLayer.h"

#include "core/ports/Ports.h"
#include "core/services/CommonProxy.h"
#include "core/services/ServerErrorCheck.h"
#include "net/NetCore.h"
#include "net/CommonPushes.h"
#include "net/login/AlarmRinging.h"
#include "net/login/ChannelRealName.h"
#include "net/login/LoginPlayer.h"
#include "net/login/LoginTables.h"
#include "net/login/LoginUiBinding.h"
#include "net/login/OpenMessageTopBar.h"
#include "net/login/OpenWebPage.h"
#include "net/login/OpeningGuide.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PKickBySys.h"

#include <memory>

namespace Norvane {
namespace {

class ErrorCodeCheck final : public ServerErrorCheck {
public:
    void Handle(int result, const std::string& errMsg) override { NetCore::HandleErrorCode(result, errMsg); }
};

}  // namespace

void NetLayer::Install() {
    Ports::Provide<ServerErrorCheck>("net", std::make_shared<ErrorCodeCheck>());
    // The login flow: its screens, and what it asks of the tables and the features above.
    Ports::Use<LoginUi>("net");
    Ports::Provide<LoginUi>("net", std::make_shared<LoginScreens>());
    Ports::Use<LoginTables>("net");
    Ports::Use<LoginPlayer>("net");
    Ports::Use<OpeningGuide>("net");
    Ports::Use<OpenMessageTopBar>("net");
    Ports::Use<OpenWebPage>("net");
    Ports::Use<AlarmRinging>("net");
    Ports::Use<ChannelRealName>("net");
    BindCommonPush<Protocol::PKickBySys>([](CommonProxy& proxy, const RecordPtr& push) -> RecordPtr {
        if (auto kick = std::dynamic_pointer_cast<SprotoType::PKickBySys::request>(push))
            proxy.OnKickBySys(kick->result(), kick->err_msg());
        return nullptr;
    });
}

}  // namespace Norvane
