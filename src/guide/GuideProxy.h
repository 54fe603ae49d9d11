#pragma once
// The player's guide progress as the server keeps it: one GuideData entry per (gid,
// first_action), state 0 while the group is not done. Fetched when the login completes, merged
// from pushes and from the replies of finished steps, and reported step by step.
//
//   refresh (PGetGuide at login, PFinishAction replies)  a known pair takes the received state,
//                                                        a new pair is appended; a non-empty
//                                                        list is announced
//   push (PUpdateGuideData)                               a known pair takes only state 1; the
//                                                        change, if any, is announced
//   replace (RequestGuideData replies)                    the reply's list becomes the list
//                                                        object; nothing is announced
//
// Announcing posts OnGuideDataUpdate (2035) to the runner, or opens the runner (GuidePanel on
// AlwayTop) when it is not there yet. Each RequestFinishGuide keeps its own callback, which runs
// once with the reply: true after a successful reply has been merged, false for a refused one.
//
// Main thread only. Replies and pushes that come after the service is gone are ignored.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"

#include "sproto/Types.h"

#include <functional>
#include <memory>

namespace SprotoType {
class GuideData;
}

namespace Norvane {

class GuideProxy : public Proxy {
public:
    using Finished = std::function<void(bool ok)>;
    using GuideList = sproto::RecordList<SprotoType::GuideData>;

    GuideProxy();
    ~GuideProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    // OnLoginComplete: the full fetch.
    void OnLogin(int key, const EventArgs& args);

    // ---- requests (PGetGuide, PFinishAction) ----
    void RequestAllGuideData();
    void RequestGuideData();
    void RequestFinishGuide(int gid, int actionId, Finished callback);

    // ---- look-ups ----
    // True when no entry has that gid; otherwise whether the first such entry is done.
    bool CheckGuideIsFinish(int guideId) const;
    // The list object itself (never null).
    const GuideList& GetDatas() const { return guideDatas; }

    // ---- replies and the push ----
    void OnReceiveGuideData(const RecordPtr& rsp);
    void OnReceiveReplaceGuideData(const RecordPtr& rsp);
    void OnReceiveFinishGuide(const RecordPtr& rsp, const Finished& callback);
    RecordPtr OnGuideDataUpdate(const RecordPtr& push);

    // ---- merges ----
    void RefreshGuideData(const GuideList& received);
    void UpdateGuideData(const GuideList& received);

    GuideList guideDatas;

private:
    static void Announce();
};

}  // namespace Norvane
