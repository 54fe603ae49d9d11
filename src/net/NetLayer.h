#pragma once
// What the connection layer answers for the layers below it, installed by the program's wiring:
// the port ServerErrorCheck (NetCore::HandleErrorCode), the binding of the server's kick
// (PKickBySys) to CommonProxy::OnKickBySys while the service is registered, and the login
// flow's ports: its screens (LoginUi) and what it uses of the layers above. Idempotent.
namespace Norvane {

class NetLayer {
public:
    static void Install();
};

}  // namespace Norvane
