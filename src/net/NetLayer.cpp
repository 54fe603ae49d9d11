#include "net/NetLayer.h"

#include "core/ports/Ports.h"
#include "core/services/CommonProxy.h"
#include "core/services/ServerErrorCheck.h"
#include "net/NetCore.h"
#include "net/CommonPushes.h"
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
    BindCommonPush<Protocol::PKickBySys>([](CommonProxy& proxy, const RecordPtr& push) -> RecordPtr {
        if (auto kick = std::dynamic_pointer_cast<SprotoType::PKickBySys::request>(push))
            proxy.OnKickBySys(kick->result(), kick->err_msg());
        return nullptr;
    });
}

}  // namespace Norvane
