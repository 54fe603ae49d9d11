// The local server's side of the standing-picture dialogue reports: a finished dialogue is
// answered with the sample rewards (the dialogue records themselves are the story module's).
//
// Data: SPDialog/rewards.json (the ItemData every finish report answers).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"

namespace {

struct SPDialogState {
    sproto::RecordList<SprotoType::ItemData> rewards;
};

}  // namespace

NORVANE_SERVER_MODULE(SPDialog, setup) {
    using namespace SprotoType;
    setup.state().Get<SPDialogState>().rewards = setup.LoadList<ItemData>("SPDialog/rewards.json");

    setup.Handle<PFinishSPDialogs>([](const PFinishSPDialogs::request&, Norvane::LocalServerCall& call) {
        PFinishSPDialogs::response rsp;
        rsp.set_result(0);
        rsp.set_items(call.state().Get<SPDialogState>().rewards);
        return rsp;
    });
}
