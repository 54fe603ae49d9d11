#include "localserver/PaidItems.h"

#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <cstdint>

namespace Norvane {

namespace {
constexpr int kDiamond = 1;
constexpr int kGold = 2;
}  // namespace

void PayItems(LocalServerCall& call, const sproto::RecordList<SprotoType::ItemData>& items) {
    using namespace SprotoType;
    if (!items) return;
    auto& state = call.state();
    if (!state.items) state.items = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
    auto changed = std::make_shared<PlayerData>();
    bool profileChanged = false;
    std::int64_t nextUid = 1;
    for (const auto& item : *state.items)
        if (item) nextUid = std::max<std::int64_t>(nextUid, item->item_uid() + 1);
    for (const auto& item : *items) {
        if (!item) continue;
        if (item->item_id() == kDiamond && state.player) {
            state.player->set_diamond(state.player->diamond() + item->count());
            changed->set_diamond(state.player->diamond());
            profileChanged = true;
        } else if (item->item_id() == kGold && state.player) {
            state.player->set_gold(state.player->gold() + item->count());
            changed->set_gold(state.player->gold());
            profileChanged = true;
        } else {
            auto copy = std::make_shared<ItemData>(*item);
            copy->set_item_uid(nextUid++);
            state.items->push_back(copy);
        }
    }
    if (profileChanged) {
        PUpdatePlayerData::request push;
        push.set_data(changed);
        call.Push<PUpdatePlayerData>(push);
    }
}

void ChargeBalance(LocalServerCall& call, BalanceKind balance, int amount) {
    using namespace SprotoType;
    if (amount <= 0 || !call.state().player) return;
    PlayerData& player = *call.state().player;
    auto changed = std::make_shared<PlayerData>();
    switch (balance) {
        case BalanceKind::Diamond: player.set_diamond(player.diamond() - amount); changed->set_diamond(player.diamond()); break;
        case BalanceKind::Gold: player.set_gold(player.gold() - amount); changed->set_gold(player.gold()); break;
        case BalanceKind::Dust: player.set_dust(player.dust() - amount); changed->set_dust(player.dust()); break;
    }
    PUpdatePlayerData::request push;
    push.set_data(changed);
    call.Push<PUpdatePlayerData>(push);
}

}  // namespace Norvane
