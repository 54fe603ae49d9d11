/*
 * Takes pushed ids from the bound handler through Announce, which filters them against
 * CommonProxy::roadMap and the table before it opens pop-ups.
 */
#include "guide/RoadMapUnlocks.h"

#include "core/services/CommonProxy.h"
#include "net/CommonPushes.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PUpdateRoadMap.h"
#include "tables/RPdiagramModel.h"
#include "ui/dialogs/PopWndManager.h"

#include <algorithm>

namespace Norvane {

void RoadMapUnlocks::Install() {
    BindCommonPush<Protocol::PUpdateRoadMap>(&OnUpdateRoadMap);
}

RecordPtr RoadMapUnlocks::OnUpdateRoadMap(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateRoadMap::request>(push);
    // A record of another type casts to null and ends here, as does one without a list.
    if (!req || !req->data()) return nullptr;
    std::vector<int> ids(req->data()->begin(), req->data()->end());
    Announce(proxy, ids);
    return nullptr;
}

void RoadMapUnlocks::Announce(CommonProxy& proxy, const std::vector<int>& ids) {
    for (int id : ids) {
        if (std::find(proxy.roadMap.begin(), proxy.roadMap.end(), id) != proxy.roadMap.end()) continue;
        const RPdiagram* row = RPdiagramModel::Instance().GetRPdiagramById(id);
        if (!row || (row->RP < 1 && row->Target == 0)) continue;
        // Remembered before the pop-up opens, so a repeat within one list is dropped too: {7, 7}
        // opens at most one.
        proxy.roadMap.push_back(id);
        if (PopWndManager* pop = PopWndManager::Instance()) pop->OpenNewFunc(id);
    }
}

}  // namespace Norvane
