#pragma once
// Framework messages: a pooled record with an event id. The id's block (EventID / 3000 * 3000)
// names the manager that handles it (QMgrID). The game's features use the event bus directly;
// these messages only serve the framework managers (the click lock).
#include "core/util/IPoolable.h"

#include <memory>

namespace Norvane {

enum class QMgrID : int {
    Framework = 0,
    UI = 3000,
    Audio = 6000,
    Network = 9000,
    UIFilter = 12000,
    Game = 15000,
    PCConnectMobile = 18000,
    FrameworkEnded = 21000,
};

struct QMsgSpan {
    static constexpr int Count = 3000;
};
inline constexpr int FrameworkMsgModuleCount = 7;

class QMsg : public IPoolable, public std::enable_shared_from_this<QMsg> {
public:
    QMsg() = default;
    explicit QMsg(int eventId) : EventID(eventId) {}
    ~QMsg() override = default;

    int EventID = 0;
    bool Processed = false;
    bool ReuseAble = false;

    int msgId() const { return EventID; }
    // The block of the id: the manager that handles the message.
    int ManagerID() const { return EventID / QMsgSpan::Count * QMsgSpan::Count; }

    // A message from the pool (reusable: processing hands it back).
    static std::shared_ptr<QMsg> Allocate(int eventId);
    // Hands a pooled message back; a message that was not allocated from the pool stays as it is.
    void Recycle2Cache();

    void OnRecycled() override { Processed = false; }
    bool IsRecycled() const override { return recycled_; }
    void IsRecycled(bool value) override { recycled_ = value; }

private:
    bool recycled_ = false;
    bool pooled_ = false;
};

using QMsgPtr = std::shared_ptr<QMsg>;

}  // namespace Norvane
