#pragma once
// The timed lottery, a family of the shared CommonProxy: the server's lottery record
// (`_CardLotteryData`), fetched at login and before every entry into the lottery scene and
// replaced by the push 20027, and the player's intentions (dig, refresh, start, speed up,
// collect, buy an item, read the history).
//
//   CommonCardLottery::RequestSelectCard(0, isUp, [] { ... });   // the record changes by push
//
// Every request goes out not silent, enciphered when the connection enciphers; a reply whose
// result is not 0 stores nothing and calls nothing (the connection has shown the error). An
// absent callback is skipped. Install binds the login fetch, the push and the lottery entry's
// request ("RequestCardLotteryData"). Main thread only.
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class CardLotteryData;
class CardLotteryHistoryData;
}  // namespace SprotoType

namespace Norvane {

class CommonProxy;

class CommonCardLottery {
public:
    using Done = std::function<void()>;
    using TagsDone = std::function<void(const std::vector<int>& tags)>;
    using RewardDone = std::function<void(const RecordPtr& reply)>;  // a PCardLotteryReward::response
    using HistoryDone =
        std::function<void(const sproto::RecordList<SprotoType::CardLotteryHistoryData>& data, int total)>;

    // The lottery items of PBuyCardLotteryItem.
    static constexpr int kDiggingChip = 1;
    static constexpr int kEnhancer = 2;
    static constexpr int kAccelerator = 3;

    static void Install();

    // The stored record; null before the first fetch or push.
    static std::shared_ptr<SprotoType::CardLotteryData> GetCardLotteryData();

    // PCanCardLottery: stores the reply's record, then the callback.
    static void RequestCardLotteryData(Done callback = {});
    // PEnterCardLottery (use_item 0 free, 1 a digging chip; is_up 0 basic, 1 rate-up). The
    // reply's record is not stored: the new one comes by push.
    static void RequestSelectCard(int use_item, int is_up, Done callback = {});
    // PRefreshCardLotteryTag: the six new offered tags to the callback; nothing stored.
    static void RequestRefreshCardTag(TagsDone callback = {});
    // PStartCardLottery with the chosen tags in slot order and the digging time in seconds.
    static void RequestStartCardLottery(const std::vector<int>& tags, int is_special, int is_event, int duration,
                                        Done callback = {});
    // PAccCardLottery.
    static void RequestSpeedUpLottery(Done callback = {});
    // PCardLotteryReward: the whole reply to the callback.
    static void RequestGetLotteryReward(RewardDone callback = {});
    // PBuyCardLotteryItem (kDiggingChip, kEnhancer, kAccelerator).
    static void RequestBuyLotteryItem(int type, Done callback = {});
    // PGetCardLotteryHistory for the whole history (0 to -1): the entries and the server's total;
    // `failed` runs instead when the server refuses (the screen then puts its idle view back).
    static void RequestLotterHistoryData(HistoryDone callback = {}, Done failed = {});

    // The push 20027: the record becomes the pushed one, then OnCardLotteryUpdate (2051) with no
    // arguments. A push without a record is ignored (logged). No reply record.
    static RecordPtr OnUpdateCardLotteryData(CommonProxy& proxy, const RecordPtr& push);
};

}  // namespace Norvane
