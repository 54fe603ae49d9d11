/*
 * Answers badge questions for the grab-bag service by mapping id ranges and single ids to their
 * sources. Install puts a small forwarding object behind the EventBadges port, and it passes each
 * question to the static GetRedPoint. That method reads the seven-days state, the fund records,
 * the server's marks or the store, and keeps no state of its own.
 */
#include "events/EventRedPoints.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "events/RecurringEvents.h"
#include "navigation/EventBadges.h"
#include "navigation/GameActivityProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "shop/CharacterFunds.h"

#include <memory>

namespace Norvane {
namespace {

bool Server(RedPointModuleType module, int id) { return ServerRedPoints::CheckRedPoint(module, id); }

}  // namespace

void EventRedPoints::Install() {
    // The object holds no data. As a local class of a member function it can name the static
    // GetRedPoint unqualified.
    struct Answer final : EventBadges {
        bool Lit(GameActivityProxy& proxy, const BadgeQuestion& question) override { return GetRedPoint(proxy, question); }
    };
    Ports::Provide<EventBadges>("events", std::make_shared<Answer>());
}

// Null records are skipped, and the first one with a matching chr_id settles the answer either
// way. If character 3 has two records, the second is never looked at, even when only it has a
// claimable level.
bool EventRedPoints::FundClaimable(const sproto::RecordList<SprotoType::FundData>& funds, int chr) {
    if (!funds) return false;
    for (const auto& fund : *funds) {
        if (!fund || fund->chr_id() != chr) continue;
        if (fund->state() != 1 || !fund->fund_rp_data()) return false;
        for (const auto& level : *fund->fund_rp_data())
            if (level && level->state() == 1) return true;
        return false;
    }
    return false;
}

bool EventRedPoints::GetRedPoint(GameActivityProxy& proxy, const BadgeQuestion& question) {
    const int id = question.id;
    RecurringEvents& events = RecurringEvents::Of(proxy);
    // The offset gives the day directly: 260001 asks for day 1 and 260007 for day 7.
    if (id >= 260001 && id <= 260007) return events.CheckCanGetReward(id - 260000);
    // The comparison is inclusive: a score of 100 lights the badge at a cost of 100, 99 does not,
    // and 0 against 0 does.
    if (id == 260008) return events.GetSevenScore() >= events.GetLotteryCost();
    if (id == 260009) return events.GetSevenState1in4() == 1;
    if ((id >= 240001 && id <= 240005)) {
        // 240001 to 240004 carry the character in the id. 240005 has none, so it needs
        // question.chr and stays dark without it.
        int chr = id - 240000;
        if (id == 240005) {
            if (!question.chr) return false;
            chr = *question.chr;
        }
        return FundClaimable(CharacterFunds::Of(proxy).GetFundDatas(), chr);
    }
    switch (id) {
        case 10018: {
            ActivityProxy* list = ProxyManager::GetProxy<ActivityProxy>();
            if (!list) return false;
            // Only ids in the held event list are asked for, so a server mark on an event outside
            // the list does not light this badge.
            for (const auto& event : list->GetAllActivity())
                if (Server(RedPointModuleType::ActivityPoint, event->id())) return true;
            return false;
        }
        case 10019: return Server(RedPointModuleType::ActivityPoint, 4001);
        case 10020: return Server(RedPointModuleType::ActivityPoint, 5001);
        case 10023: return Server(RedPointModuleType::ActivityPoint, 16001);
        case 10031: {
            // The main map is asked without an id, unlike the garden with 0 and the room items
            // with 802.
            if (ServerRedPoints::CheckRedPoint(RedPointModuleType::MainMap)) return true;
            if (Server(RedPointModuleType::Garden, 0)) return true;
            if (Proxy* store = ProxyManager::GetProxy("StoreProxy"); store && store->GetRedPoint({kStoreParcel}))
                return true;
            return Server(RedPointModuleType::RoomItems, 802);
        }
        default: return false;
    }
}

}  // namespace Norvane
