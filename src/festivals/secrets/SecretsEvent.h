#pragma once
// The secrets event (event 16001) kept on the grab-bag event service (GameActivityProxy): the
// one event record (the nine locations, today's location and its two clue tasks, the key tasks,
// the collect and reveal milestones, the keys held) and the event's requests:
//
//   SecretsEvent::Of(proxy).RequestGetSecretPos(SecretsEvent::kFreeExplore, [] { ... });
//
// Only the fetch and the push store a record, each replacing the stored one whole with its
// locations sorted by id; the push then posts OnActivitySecretsDataUpdate (2070), the fetch posts
// nothing (its caller goes on in its callback). Every other change reaches the client through
// the push. Screens keep the stored record object and read it directly; the hub's own writes
// (the dialogues played, a reveal) last until the next record arrives. A refused reply (non-zero
// result, already shown by the connection) changes nothing and calls nobody; a reply or push
// without a record keeps the stored one. Replies after the service is gone do nothing. Main
// thread only.
#include "navigation/GameActivityFamily.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>

namespace SprotoType {
class ActivitySecrets;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class SecretsEvent : public GameActivityFamily<SecretsEvent> {
public:
    static constexpr int kActivityId = 16001;
    static constexpr int kFreeExplore = 0;
    static constexpr int kPaidExplore = 1;

    using Record = std::shared_ptr<SprotoType::ActivitySecrets>;
    using Items = sproto::RecordList<SprotoType::ItemData>;
    using Callback = std::function<void()>;
    using ItemsCallback = std::function<void(const Items& items)>;

    // Binds the login fetch, the push and the main screen's entry request. Idempotent.
    static void Install();

    // PGetActivitySecretsData: stores the record (locations sorted), then calls back. No event.
    void RequestActivityOfSecrets(Callback callback = {});
    // PGetSecretsSiteData with status kFreeExplore or kPaidExplore: the server picks the location.
    // `refused` (may be empty) runs instead of the callback when the server refuses, so that the
    // screen waiting for the answer can go on.
    void RequestGetSecretPos(int type, Callback callback, Callback refused = {});
    // PGetDayTaskResult: claims a clue task; calls back with the reward items.
    void RequestGetSecretTask(int taskId, ItemsCallback callback);
    // PCollectSecrets: collects today's secret; `refused` as for the exploration.
    void RequestGetIncom(Callback callback, Callback refused = {});
    // PJMSecrets: reveals a collected location with a key.
    void RequestJMSecret(int secretId, Callback callback);
    // PGetCollectTaskReward: a collect milestone.
    void RequestGetSJReward(int taskId, ItemsCallback callback);
    // PGetSecretsJMReward: a reveal milestone.
    void RequestGetJMReward(int taskId, ItemsCallback callback);
    // PGetLongJMTaskReward: a key task.
    void RequestGetJMLongTaskRerward(int taskId, ItemsCallback callback);
    // PShareOnce with share_id.
    void RequestShareGame(int shareId, Callback callback);

    // The stored record; none before the first fetch or push.
    const Record& GetActivityOfSecrets() const { return _ActivitySecrets; }
    // The status of that milestone (collect milestones first, then reveal milestones); -1 when
    // neither list holds it or no record is stored.
    int GetTaskState(int taskId) const;
    // The push PUpdateActivitySecretsData (20064): stores, sorts, posts 2070. No reply.
    RecordPtr OnUpdateActivitySecretsData(const RecordPtr& push);

private:
    bool Store(const Record& data);

    Record _ActivitySecrets;
};

}  // namespace Norvane
