// The local server's side of the collectible figures: the player's figure records at login
// (11001) and the report that a figure was looked at (11002), which unboxes a new figure (its
// hundreds digit becomes 1) and pushes the changed record (20014). A figure the player does not
// own is refused.
//
// Data: GarageKits/kits.json (the figure records at the start, a list of GarageKitData).
//
// The rules are named in GarageKitsRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/GarageKitsRules.h"

#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PUpdateGarageKitData.h"

namespace Norvane::GarageKitsRules {

using namespace SprotoType;

PGetGarageKit::response GetFigures(const PGetGarageKit::request&, LocalServerCall& call) {
    PGetGarageKit::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateGarageKitData>(call, rsp, call.state().Get<GarageKitsState>().kits);
    return rsp;
}

PViewGarageKitState::response LookAtFigure(const PViewGarageKitState::request& req, LocalServerCall& call) {
    PViewGarageKitState::response rsp;
    std::shared_ptr<GarageKitData> kit;
    if (const auto& kits = call.state().Get<GarageKitsState>().kits)
        for (const auto& k : *kits)
            if (k && k->id() == req.id()) kit = k;
    if (!kit) {
        call.Fail(kKitRefused, "no such figure");
        return rsp;
    }
    if (kit->state() >= 0 && kit->state() % 1000 / 100 == 0) kit->set_state(kit->state() + 100);
    rsp.set_result(0);
    PUpdateGarageKitData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<GarageKitData>>>(1, kit));
    call.Push<PUpdateGarageKitData>(push);
    return rsp;
}

}  // namespace Norvane::GarageKitsRules

NORVANE_SERVER_MODULE(GarageKits, setup) {
    using namespace SprotoType;
    using namespace Norvane::GarageKitsRules;
    setup.state().Get<GarageKitsState>().kits = setup.LoadList<GarageKitData>("GarageKits/kits.json");
    setup.Keep<GarageKitsState>([](Norvane::KeptFields& kept, GarageKitsState& s) { kept("kits", s.kits); });

    setup.Handle<PGetGarageKit>(&GetFigures);
    setup.Handle<PViewGarageKitState>(&LookAtFigure);
}
