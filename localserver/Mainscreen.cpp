// The local server's side of the main screen: the main story's waiting dialogue, which the
// sample player does not have (sp_id 0), so the screen settles at once.
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PGetMainSpId.h"

NORVANE_SERVER_MODULE(Mainscreen, setup) {
    using namespace SprotoType;
    setup.Handle<PGetMainSpId>([](const PGetMainSpId::request&, Norvane::LocalServerCall&) {
        PGetMainSpId::response rsp;
        rsp.set_result(0);
        rsp.set_sp_id(0);
        return rsp;
    });
}
