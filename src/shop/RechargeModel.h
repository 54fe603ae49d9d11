#pragma once
// The catalogue of everything sold for money: every purchase names one row. The rows are read
// by the recharge screens (groups 1 monthly card, 2 gift packs, 3 diamond packs, 6 event bags),
// the time-limited packs, the funds and the event packs.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct Recharge {
    int id = 0;      // product id: what PurchaseProxy::Purchase takes and PTopUpOrder sends
    int iapId = 0;   // the IAP row naming the store product
    int type = 0;    // sale group (see above); other values belong to other screens
    int activityId = 0;
    std::string name;
    int icon = 0;
    int price = 0;   // yuan
    int showReward = 0;  // Reward row shown as the content
    std::string desc;
    int hot = 0;         // above 0: the "hot" badge (2: the offer picture)
    int extraData = 0;   // per type: daily reward, daily limit (-1 none), first-purchase bonus (-1 none)
    int totalLimit = 0;  // event bag: above 0 when the bag has a total limit
    int gorgeousTag = 0;
    int priority = 0;    // list order: higher first, then higher id
    int taskLimit = 0;   // lowest player level offered to
    int activeTime = 0;
    int inactiveTime = 0;
    std::string Effect;  // effect on the icon, "-1" for none
};
using RechargeTable = TableOf<Recharge>;
NORVANE_DECLARE_TABLE(Recharge);

class RechargeModel : public TableModel<RechargeModel, Recharge> {
public:
    const Recharge* GetRechargeById(int id) const { return FindById(id); }
    // The rows of that type offered at the player's level (taskLimit at most the level), in
    // table order; callers sort them.
    std::vector<const Recharge*> GetRechargeByType(int type) const;
    // The same for a given level.
    std::vector<const Recharge*> GetRechargeByType(int type, int level) const;
};

}  // namespace Norvane
