#pragma once
// The outfit store: the outfits the player owns (one record per outfit, with the like flag),
// fetched at every login and merged from the server's pushes, the outfit badges, and the outfit
// requests (wear a recommendation, switch a character's outfit mode, like an outfit, report the
// end of a room's outfit dialogue). What a character wears, and in which mode it chooses its
// clothes, is the character's record (`fashion`, `fashion_state`), held by the player service.
//
// Events: OnFashionDataUpdate (5) after every push. A failed reply changes nothing and logs.
// Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "outfits/WearingFation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace SprotoType {
class FashionData;
}

namespace Norvane {

struct Fashion;

class FashionProxy : public Proxy {
public:
    static constexpr const char* NAME = "FashionProxy";
    // Badge ids answered here, one per slot: 30001 suits ... 30005 earrings.
    static constexpr int kFirstBadge = 30001;
    static constexpr int kLastBadge = 30005;
    // fashion_state from which outfits are open for a character.
    static constexpr int kOpenState = 100;

    using Record = std::shared_ptr<SprotoType::FashionData>;
    using Callback = std::function<void()>;

    FashionProxy();
    ~FashionProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    // Badges 30001 to 30005 of the character the context names (the main screen's MainRedPointData,
    // or a boxed character id as the outfit screen gives).
    bool GetRedPoint(const BadgeQuestion& question) override;

    // ---- queries ----
    bool HasFashion(int id) const;
    // The owned record, or null.
    Record GetFashionById(int id) const;
    // The owned records of the character, in store order.
    std::vector<Record> GetOwnedFashions(int chrId) const;
    std::vector<Record> GetBagFashionInfo(int chrId) const { return GetOwnedFashions(chrId); }
    // The owned record's like_it, -1 for an outfit the player does not own.
    int IsLikeIt(int id) const;
    // The outfit is one of the ids of the character's `fashion`.
    static bool HasWearing(int chrId, int id);

    // ---- requests ----
    // Recommends the outfit of slots 0 to 4 of `slots` (other keys ignored) for the character; the
    // callback runs on success. Each request keeps its own callback.
    void RequestWearingFashion(int chrId, const std::map<int, int>& slots, Callback callback = {});
    // Switches the character's outfit mode (either way); the callback runs on success.
    void RequestSwitchRandomCosplay(int chrId, Callback callback = {});
    // The new like flag comes with the server's push.
    void RequestLikeIt(int id);
    // Reports the end of a room event's outfit dialogue; no reply is awaited.
    void RequestFinishStandDlg(int eventId);
    // The wear text of slots 0 to 4: the ids joined by ",".
    static std::string WearText(const std::map<int, int>& slots);

    // ---- listeners and handlers ----
    void OnLoginComplete(int key, const EventArgs& args);
    void OnReceiveGetFashion(const RecordPtr& reply);
    // Replaces the owned record of each pushed id, appends new ones; posts OnFashionDataUpdate.
    RecordPtr OnUpdateFashionData(const RecordPtr& push);

    // ---- operations without callers, kept as they behave ----
    void WearFashion(int) {}
    void UnWearFashion(int) {}
    bool _WearFashion(const Fashion&) { return true; }
    bool _UnWearFashion(const Fashion&) { return true; }
    // No owned record has the id.
    bool SearchID(int id) const { return !HasFashion(id); }
    // The smallest id from 1 up that no owned record has.
    int GetBagUniqId() const;
    // Selects the current character's entry of wearingFationList (making an empty one when there
    // is none) and adds its ids to WearingFation under the keys 1, 2, 3, ...
    void UpdateCurrentFashion();
    const std::map<int, int>& GetWearingFashions(int chrId);

    // ---- state ----
    std::vector<Record> fashions;
    std::map<int, int> WearingFation;
    std::vector<Norvane::WearingFation> wearingFationList;
    std::optional<Norvane::WearingFation> CurrentFations;
};

}  // namespace Norvane
