// The local server's side of the main screen: the main story's waiting dialogue, which the
// sample player does not have (sp_id 0), so the screen settles at once.
#include "localserver/modules/MainscreenRules.h"

#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

namespace Norvane::MainscreenRules {

SprotoType::PGetMainSpId::response GetMainSpId(const SprotoType::PGetMainSpId::request&, LocalServerCall&) {
    SprotoType::PGetMainSpId::response rsp;
    rsp.set_result(0);
    rsp.set_sp_id(0);
    return rsp;
}

}  // namespace Norvane::MainscreenRules

NORVANE_SERVER_MODULE(Mainscreen, setup) {
    setup.Handle<SprotoType::PGetMainSpId>(&Norvane::MainscreenRules::GetMainSpId);
}
