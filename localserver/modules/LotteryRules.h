#pragma once
// The card draws on the local server. The timed lottery: the record (10007), the dig (10009: free
// once the free time has come, else one digging chip; pushes the selecting record with six
// offered tags), the refresh of the offer (10010, for the diamonds of the constant 6009), the
// start (10011: pushes the digging record, an enhancer spent when asked for), the speed-up (10012:
// an accelerator spent, pushes the finished record), the card (10013: the next card of the rules
// with the chosen tags that took effect, its decomposition when the player has it already, then
// the idle record), the purchase of a lottery item (10008: for the price of its goods in the
// client's Goods table, the goods named by the item type's constant (6011 to 6013), as the lottery's
// boxes show it) and the history (10019). A chip, enhancer or accelerator the player lacks is
// refused with the "not enough" result. A dig whose end has passed is finished as time goes
// (before the next request, a heartbeat at the latest) and the finished record pushed. The
// classic draw: the counters (10006) and the draw (10001) of one or ten, which costs what the
// pool's row of the client's LotteryInfo table shows (singleCost or tenCost of its moneyType),
// takes one of the day's draws of its kind (single_times or ten_times, refused at 0), pays the
// rules' items and moves the guarantee by each of its draws (GuaranteeAfter), then pushes the
// pool's counters, which the player keeps. A card drawn becomes the player's (StoryCards.h); a card the
// player owns already, here as in the timed lottery, turns into its decomposition. Every day
// brings the sample's tag refreshes and classic draws again.
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "localserver/StoryCards.h"

#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PAccCardLottery.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "protocol/SprotoType/PCanCardLottery.h"
#include "protocol/SprotoType/PCardLotteryReward.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PGetCardLotteryHistory.h"
#include "protocol/SprotoType/PGetLotteryCount.h"
#include "protocol/SprotoType/PLottery.h"
#include "protocol/SprotoType/PRefreshCardLotteryTag.h"
#include "protocol/SprotoType/PStartCardLottery.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Norvane::LotteryRules {

// The types of the lottery items (the rules' "items"): the digging chip, the enhancer and the
// accelerator.
constexpr int kChip = 1;
constexpr int kEnhancer = 2;
constexpr int kAccelerator = 3;

struct Price {
    BalanceKind balance = BalanceKind::Diamond;
    int amount = 0;
};

struct DrawnCard {
    int item = 0;  // the card's item
    int card = 0;  // its story card
};

// A pool of the classic draw (LotteryInfo row).
struct Pool {
    BalanceKind balance = BalanceKind::Diamond;
    int single = 0;  // the price of one draw
    int ten = 0;     // of ten
    int guarantee = 0;
};

struct LotteryState {
    std::shared_ptr<SprotoType::CardLotteryData> record;
    sproto::RecordList<SprotoType::CardLotteryHistoryData> history;
    sproto::RecordList<SprotoType::LotteryTimesData> times;
    std::map<int, int> itemOfType;  // lottery item type -> item id
    int freeWait = 86400;
    std::vector<std::vector<int>> offers;
    std::size_t nextOffer = 0;
    std::vector<DrawnCard> rewards;
    std::size_t nextReward = 0;
    std::vector<int> drawItems;
    // What a card item the player owns already turns into: the Reward row its Item row names
    // (resultDecompose), the row the draw and reward screens show as the exchange.
    std::map<int, ItemList> duplicateOf;
    std::map<int, Price> itemPrice;  // lottery item type -> its goods' price
    int refreshPrice = 0;
    std::map<int, Pool> pools;  // classic draw pool -> its row
    // A day's allowance, which every day starts with (the sample's): the tag refreshes and the
    // classic draw's single and ten draws by lottery type.
    int dailyRefreshes = 0;
    std::map<int, std::pair<int, int>> dailyDraws;
};

// The rules file (the item of each lottery item type, the free-dig wait, the offers in turn, the
// cards in turn, the classic draw's items); false, and the
// start failed with the reason, when it is not so.
bool LoadRules(LocalServerSetup& setup, LotteryState& lottery);
// The prices of the client's tables: the goods of each lottery item and the tag refresh.
void ReadPrices(LocalServerSetup& setup, LotteryState& lottery);
// The classic draw's pools as the client's LotteryInfo table shows them.
void ReadPools(LocalServerSetup& setup, LotteryState& lottery);
// What each card item of the client's Item table turns into when the player owns its card.
void ReadDuplicates(LocalServerSetup& setup, LotteryState& lottery);

// A new day: the day's refreshes and draws again, pushed.
void NewDay(LocalServerCall& call, int days);
// A dig whose end has come is finished, and the client told at once.
void FinishDueDig(LocalServerCall& call);

SprotoType::PCanCardLottery::response GetRecord(const SprotoType::PCanCardLottery::request& req, LocalServerCall& call);
// Refused while the lottery is not idle, for a free dig before its time, or without a chip.
SprotoType::PEnterCardLottery::response Dig(const SprotoType::PEnterCardLottery::request& req, LocalServerCall& call);
// Refused outside the choice, without refreshes left or short of the price.
SprotoType::PRefreshCardLotteryTag::response RefreshTags(const SprotoType::PRefreshCardLotteryTag::request& req,
                                                         LocalServerCall& call);
// Refused outside the choice, for no or more than three tags or no time, and without the
// enhancer it asks for.
SprotoType::PStartCardLottery::response StartDig(const SprotoType::PStartCardLottery::request& req, LocalServerCall& call);
// Refused without a dig under way or an accelerator.
SprotoType::PAccCardLottery::response SpeedUp(const SprotoType::PAccCardLottery::request& req, LocalServerCall& call);
// Refused before the dig is finished.
SprotoType::PCardLotteryReward::response CollectCard(const SprotoType::PCardLotteryReward::request& req, LocalServerCall& call);
// Refused for no such item type or short of its price.
SprotoType::PBuyCardLotteryItem::response BuyItem(const SprotoType::PBuyCardLotteryItem::request& req, LocalServerCall& call);
SprotoType::PGetCardLotteryHistory::response GetHistory(const SprotoType::PGetCardLotteryHistory::request& req,
                                                        LocalServerCall& call);
SprotoType::PGetLotteryCount::response GetDrawCounts(const SprotoType::PGetLotteryCount::request& req, LocalServerCall& call);
// The guarantee ("再抽N次必得卡牌", guarantee_cd) after one draw of `item`: the draws left until a
// card is sure. A card drawn sets it to the pool's guaranteeTimes again; any other draw lowers it
// by one, and the draw that would bring it below 1 gives the first card of the draws instead
// (`item` is changed to it). Unchanged for a pool without a guarantee.
int GuaranteeAfter(const std::vector<int>& draws, const StoryCards& cards, int guarantee, int left, int& item);
// Refused for a draw not of 1 or 10 of a pool, without the day's draws of its kind, or short of
// its price.
SprotoType::PLottery::response Draw(const SprotoType::PLottery::request& req, LocalServerCall& call);

}  // namespace Norvane::LotteryRules
