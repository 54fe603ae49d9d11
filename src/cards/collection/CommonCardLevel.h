#pragma once
// The card-level requests, a family of the shared CommonProxy: a level-up with one item, the
// one-key level-up with a list of items, the star upgrade and claiming an achievement reward.
// Each goes out through NetSender (not silent, enciphered when the connection enciphers) and
// hands the reply to the caller's handler whatever its result; the service keeps nothing and
// posts nothing: the card's new state comes with the article service's record push.
//
//   CommonCardLevel::RequestCardLevelUpOne(cardId, plan.items, Handler(&CardsDetailPanel::OnReceivedLevelUpOne));
//
// Nothing is sent without a registered CommonProxy (logged). Main thread only.
#include "net/RpcHandlers.h"

#include <memory>
#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CommonProxy;

class CommonCardLevel {
public:
    // The registered CommonProxy, or null.
    static CommonProxy* Common();

    // PCardLevelUp {id, count, item_id}.
    static void RequestCardLevelUp(int id, int item_id, int count, RpcRspHandler callback);
    // PCardUpgrade {id}.
    static void RequestCardUpgrade(int id, RpcRspHandler callback);
    // PGetCardReward {id, reward_type}: reward_type is the key of the card's achievement reward.
    static void RequestGetCardReward(int id, int reward_type, RpcRspHandler callback);
    // PCardLevelUpOne {id, data}: the entries carry only item_id and count (units spent).
    static void RequestCardLevelUpOne(int id, const std::vector<std::shared_ptr<SprotoType::ItemData>>& data,
                                      RpcRspHandler callback);
};

}  // namespace Norvane
