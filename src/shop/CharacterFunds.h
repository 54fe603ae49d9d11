#pragma once
// The character funds, kept on the grab-bag event service (GameActivityProxy) as one of its
// families: the server's fund record of each character (bought or not, and the state of each
// reward level: 0 not reached, 1 claimable, 2 claimed), the claim, and the purchase discount,
// which the fund event (2001) of the event list carries.
//
//   CharacterFunds::Of(proxy).GetFundReward(1, [](const Items& items) { ... });
//
// The login reply replaces the records; each push (20042) replaces a held character's record in
// place or appends a new one, then posts OnFundDataUpdate (2018) once. A claim's reply touches no
// record (the new states come by the push); a refused reply (non-zero result, shown by the
// connection) changes nothing and calls nobody. A character without a record is not bought, has
// state 0 everywhere and nothing to claim. Replies after the service is gone do nothing. Main
// thread only.
#include "navigation/GameActivityFamily.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace SprotoType {
class FundData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class CharacterFunds : public GameActivityFamily<CharacterFunds> {
public:
    static constexpr int kFundEvent = 2001;

    using Items = sproto::RecordList<SprotoType::ItemData>;
    using Funds = sproto::RecordList<SprotoType::FundData>;

    // Binds the login fetches and the push into the service's seams. Idempotent.
    static void Install();

    // PGetFundData: an accepted reply's list becomes the records (absent: empty). Posts nothing.
    void RequestFundData();
    // Nothing to fetch: the callback is never called.
    void RequestFundActivityData(std::function<void()> callback);

    const Funds& GetFundDatas() const { return _FundDatas; }
    std::shared_ptr<SprotoType::FundData> GetFundDataByChrId(int chrId) const;
    int GetFundRewardState(int chrId, int rewardId) const;
    // Any level of the character's record is claimable (bought or not).
    bool CanGetReward(int chrId) const;
    bool IsFundVIP(int chrId) const;
    // PGetFundRpReward: the server pays every claimable level of the character at once.
    void GetFundReward(int chrId, std::function<void(const Items&)> callback);

    RecordPtr OnUpdateFundData(const RecordPtr& push);
    void UpdateFundData(const std::shared_ptr<SprotoType::FundData>& data);

    // The fund event is in the event list.
    static bool HaveOpenFund();
    // The discount's end (server seconds, cut to 32 bits); 0 without the event or its extra data.
    static int GetFundDiscountEndTime();
    // The discount runs: the event has its extra data and now is before its end.
    static bool HaveFundDiscountActivity();

private:
    Funds _FundDatas = std::make_shared<std::vector<std::shared_ptr<SprotoType::FundData>>>();
};

}  // namespace Norvane
