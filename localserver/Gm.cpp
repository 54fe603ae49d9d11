// The local server's side of the testers' requests: an item granted (paid as a reward is:
// diamonds and gold into the balances; the reply carries the bag's item operations) and a level raised by one (pushed as a profile update
// before the reply). Nothing of a request reaches a file or a command: the server only changes
// the player's bag and level.
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PAddItem.h"
#include "protocol/SprotoType/PTest4TaskCardLevelUp.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace {

using namespace SprotoType;
using Norvane::LocalServerCall;

constexpr int kNoSuchItem = 40;  // the error table's item row

}  // namespace

NORVANE_SERVER_MODULE(Gm, setup) {
    setup.Handle<PAddItem>([](const PAddItem::request& req, LocalServerCall& call) {
        PAddItem::response rsp;
        if (req.item_id() <= 0 || req.count() <= 0) {
            call.Fail(kNoSuchItem, "no such item or count");
            return rsp;
        }
        auto ops = Norvane::NewItemOps();
        auto item = std::make_shared<ItemData>();
        item->set_item_id(req.item_id());
        item->set_count(req.count());
        Norvane::PayItems(call, std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item), 1, &ops);
        rsp.set_result(0);
        rsp.set_data(ops);
        return rsp;
    });

    setup.Handle<PTest4TaskCardLevelUp>([](const PTest4TaskCardLevelUp::request&, LocalServerCall& call) {
        auto& player = *call.state().player;
        player.set_level(player.level() + 1);
        auto data = std::make_shared<PlayerData>();
        data->set_level(player.level());
        PUpdatePlayerData::request push;
        push.set_data(data);
        call.Push<PUpdatePlayerData>(push);
        PTest4TaskCardLevelUp::response rsp;
        rsp.set_result(0);
        return rsp;
    });
}
