#include "events/EventRedPoints.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "events/RecurringEvents.h"
#include "navigation/GameActivityProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"

#include <cstdint>

namespace Norvane {
namespace {

bool Server(RedPointModuleType module, int id) { return ServerRedPoints::CheckRedPoint(module, id); }

// The character a row's data names: a whole number.
bool CharacterOf(const std::any& data, int& chr) {
    if (const int* i = std::any_cast<int>(&data)) {
        chr = *i;
        return true;
    }
    if (const std::int64_t* l = std::any_cast<std::int64_t>(&data)) {
        chr = static_cast<int>(*l);
        return true;
    }
    return false;
}

}  // namespace

void EventRedPoints::Install() {
    GameActivityProxy::Seams::Instance().getRedPoint = [](GameActivityProxy& proxy, int id, const std::any& data) {
        return GetRedPoint(proxy, id, data);
    };
}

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

bool EventRedPoints::GetRedPoint(GameActivityProxy& proxy, int id, const std::any& data) {
    RecurringEvents& events = RecurringEvents::Of(proxy);
    if (id >= 260001 && id <= 260007) return events.CheckCanGetReward(id - 260000);
    if (id == 260008) return events.GetSevenScore() >= events.GetLotteryCost();
    if (id == 260009) return events.GetSevenState1in4() == 1;
    if ((id >= 240001 && id <= 240005)) {
        int chr = id - 240000;
        if (id == 240005 && !CharacterOf(data, chr)) return false;
        const auto& source = Instance().fundDatas;
        return source && FundClaimable(source(proxy), chr);
    }
    switch (id) {
        case 10018: {
            ActivityProxy* list = ProxyManager::GetProxy<ActivityProxy>();
            if (!list) return false;
            for (const auto& event : list->GetAllActivity())
                if (Server(RedPointModuleType::ActivityPoint, event->id())) return true;
            return false;
        }
        case 10019: return Server(RedPointModuleType::ActivityPoint, 4001);
        case 10020: return Server(RedPointModuleType::ActivityPoint, 5001);
        case 10023: return Server(RedPointModuleType::ActivityPoint, 16001);
        case 10031: {
            if (ServerRedPoints::CheckRedPoint(RedPointModuleType::MainMap)) return true;
            if (Server(RedPointModuleType::Garden, 0)) return true;
            if (Proxy* store = ProxyManager::GetProxy("StoreProxy"); store && store->GetRedPoint(kStoreParcel, std::any()))
                return true;
            return Server(RedPointModuleType::RoomItems, 802);
        }
        default: return false;
    }
}

}  // namespace Norvane
