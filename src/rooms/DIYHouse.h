#pragma once
// The DIY donut house, kept on the grab-bag event service (GameActivityProxy) as one of its
// families: the server's shop record (tips left, the offered customer orders and their states,
// the dialogues to play) and the four requests of the shop.
//
//   DIYHouse::Of(proxy).RequestDIYData([] { /* open the shop */ });
//
// The record is none until the first accepted fetch; each accepted fetch replaces it whole. The
// push (20051) merges its present fields into the held record (a present order list replaces the
// stored one whole) and is dropped while none is held; every push posts OnDIYDataUpdate (2024).
// The start, tip and finish replies touch no record: the server reports the new state by the push.
// A refused reply (non-zero result, shown by the connection) changes nothing and calls back only
// the finish's failure callback. Replies after the service is gone do nothing. Main thread only.
#include "navigation/GameActivityFamily.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>

namespace SprotoType {
class DIYData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class DIYHouse : public GameActivityFamily<DIYHouse> {
public:
    using Items = sproto::RecordList<SprotoType::ItemData>;

    // Binds the login fetch and the push into the service's seams. Idempotent.
    static void Install();

    // PGetDIYData: an accepted reply's record becomes the held one, then the callback.
    void RequestDIYData(std::function<void()> callback = {});
    // The held record (none before the first accepted fetch).
    const std::shared_ptr<SprotoType::DIYData>& GetDIYData() const { return _DIYData; }
    // PDIYStartClick for an order's quest id; the callback on acceptance.
    void RequestStartMake(int id, std::function<void()> callback);
    // PDIYCheckPrompt for an order's quest id; the callback on acceptance.
    void RequestShowTips(int id, std::function<void()> callback);
    // PDIYEndClick with the number of right choices (0 to 3): the callback with the rewards on
    // acceptance, the failure callback on refusal.
    void RequestFinishMake(int id, int result, std::function<void(const Items&)> callback,
                           std::function<void()> failcallback);

    RecordPtr OnUpdateDIYData(const RecordPtr& push);

private:
    std::shared_ptr<SprotoType::DIYData> _DIYData;
};

}  // namespace Norvane
