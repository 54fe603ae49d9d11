#pragma once
// The player's recharge state as the server reports it: the first-purchase gift, the monthly
// card, the daily limits of the gift packs, the first-purchase bonus of the diamond packs, the
// limits of the event bags and the time-limited pack offer. Fetched when the login completes,
// kept up to date by six pushes (each but the first-state one posts OnRechargeDataUpdate, 2034),
// and the claim of the first-purchase gift. The queries answer the "none" values (-1, 0, false,
// null) before the first reply. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <memory>

namespace SprotoType {
class TimeLimitPackData;
class TopUpDiamondShopData;
class TopUpGiftBagData;
class TopUpLimitBagData;
class TopUpMonthlyCardData;
}  // namespace SprotoType

namespace Norvane {

class RechargeProxy : public Proxy {
public:
    static constexpr const char* NAME = "RechargeProxy";
    static constexpr const char* kFirstRechargePanel = "FirstRechargePanel";
    static constexpr int kFirstRechargeBadge = 5001;  // event badge of the first-purchase gift

    RechargeProxy();
    ~RechargeProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    // ---- queries ----
    int GetFirstState() const { return first_state; }
    // The monthly card's days left, -1 before any card record.
    int GetVipLeftTime() const;
    bool IsVIP() const;
    // Purchases left today of a gift pack; -1 for a pack without a daily limit or without a record.
    int GetPackageLeftTime(int id) const;
    // Whether a diamond pack still gives its first-purchase bonus.
    bool HasDiamondExtraReward(int id) const;
    bool IsActivityTabAvailable() const;
    int GetActivityLimitTimeToday(int id) const;
    int GetActivityLimitTime(int id) const;
    std::shared_ptr<SprotoType::TimeLimitPackData> GetTimeLimitPackData() const { return timeLimitPackData; }

    // Claims the first-purchase gift (PGetFirstPurchaseReward).
    void RequestGetFirstPurchaseReward();
    // Tells the server the player has seen the time-limited pack offer.
    void TimeLimitPackPopup();

    // ---- reply and push handlers ----
    void OnReceiveTopUpData(const RecordPtr& reply);
    void OnReceiveTimeLimitPackData(const RecordPtr& reply);
    void OnReceiveFirstPurchaseReward(const RecordPtr& reply);
    RecordPtr OnUpdateFirstState(const RecordPtr& push);
    RecordPtr OnUpdateMonthlyCardData(const RecordPtr& push);
    RecordPtr OnUpdateGiftBagData(const RecordPtr& push);
    RecordPtr OnUpdateDiamondShopData(const RecordPtr& push);
    RecordPtr OnUpdateTimeLimitPackData(const RecordPtr& push);
    RecordPtr OnUpdateLimitBagData(const RecordPtr& push);

    // ---- the held state (null: not arrived) ----
    int first_state = 0;
    std::shared_ptr<SprotoType::TopUpMonthlyCardData> vip;
    sproto::RecordList<SprotoType::TopUpGiftBagData> package;
    sproto::RecordList<SprotoType::TopUpDiamondShopData> diamond;
    sproto::RecordList<SprotoType::TopUpLimitBagData> activity;
    std::shared_ptr<SprotoType::TimeLimitPackData> timeLimitPackData;

private:
    void OnLoginComplete(int key, const EventArgs& args);
};

}  // namespace Norvane
