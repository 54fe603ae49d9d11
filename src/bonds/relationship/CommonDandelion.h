#pragma once
// The dandelion check-in, a family of the shared CommonProxy: one record per character
// (`_DandelionData`), fetched at login (PGetDandelionData), kept current by the push
// PUpdateDandelion, and the re-sign request of the relationship page. The client never edits a
// record itself: a re-sign changes it only through the push that follows.
//
//   if (auto record = CommonDandelion::GetDandelionByChrId(1)) days = record->dandelion_a();
//   CommonDandelion::RequestDandelionResign(1, [] { MessageTips::Show("..."); });
//
// Install binds the login request and the push into CommonProxy's seams. Main thread only.
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>

namespace SprotoType {
class DandelionData;
}  // namespace SprotoType

namespace Norvane {

class CommonProxy;

class CommonDandelion {
public:
    // The item a re-sign spends.
    static constexpr int kResignItem = 999801;

    static void Install();

    // PGetDandelionData: a reply of result 0 replaces the held list with its own (empty when it
    // carries none); a refused one is logged and keeps the held list.
    static void RequestDandelionData(CommonProxy& proxy);
    static void OnGetDandelionData(CommonProxy& proxy, const RecordPtr& reply);
    // The first held record of the character, or null.
    static std::shared_ptr<SprotoType::DandelionData> GetDandelionByChrId(int chrId);
    // The push: replaces the held record of the pushed character or appends it, then posts
    // OnDandelionDataUpdate (2058). No reply.
    static RecordPtr OnUpdateDandelion(CommonProxy& proxy, const RecordPtr& push);
    // PDandelionReSign { chr }: the callback runs on result 0 only; a refusal is logged.
    static void RequestDandelionResign(int chrId, std::function<void()> callback = {});
};

}  // namespace Norvane
