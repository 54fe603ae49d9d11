#pragma once
// The player's collectible figures: the records fetched when the login completes (PGetGarageKit;
// a reply of result 0 replaces the list, any other keeps it), merged from PUpdateGarageKitData
// (a held id is replaced in place, a new one appended; nothing is posted), the report that a
// figure was looked at (PViewGarageKitState) and badge 10028: the figure feature is open and a
// record of characters 1 to 4 is new (state >= 0, hundreds digit 0) or carries a server badge of
// the Garagekit module. The client never changes a record's state. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <memory>

namespace SprotoType {
class GarageKitData;
}

namespace Norvane {

class ModelProxy : public Proxy {
public:
    static constexpr const char* Name = "ModelProxy";
    static constexpr int kRedPointId = 10028;
    using KitList = sproto::RecordList<SprotoType::GarageKitData>;

    // The state digits.
    static bool ActionUnlocked(int state) { return state % 100 >= 10; }
    static bool IsNew(int state) { return state % 1000 / 100 == 0; }

    ModelProxy();
    ~ModelProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    const KitList& GetGarageKitDatas() const { return datas; }
    std::shared_ptr<SprotoType::GarageKitData> GetGarageKitData(int id) const;
    void RequestViewGarageKitState(int id, RpcRspHandler callback);

    void OnLoginComplete(int key, const EventArgs& args);
    void OnReceivedGarageKit(const RecordPtr& reply);
    RecordPtr OnGarageKitDataUpdate(const RecordPtr& push);

    KitList datas;
};

}  // namespace Norvane
