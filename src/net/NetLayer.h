#pragma once
// What the connection layer answers for the layers below it, installed by the program's wiring:
// the port ServerErrorCheck (NetCore::HandleErrorCode) and the binding of the server's kick
// (PKickBySys) to CommonProxy::OnKickBySys while the service is registered. Idempotent.
namespace Norvane {

class NetLayer {
public:
    static void Install();
};

}  // namespace Norvane
