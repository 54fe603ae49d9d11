#pragma once
// The data service shared by many features: its fields, its registration and removal, the two
// pushes that belong to the whole client (kick by the server, server notices) and the requests
// it sends when login completes. The operations of each feature family and the records they use
// come from the feature layers: the login fetches and the badge answer are ports
// (core/services/CommonLoginFetches.h, CommonBadges.h), as are the notice screen
// (ServerNoticeScreen.h) and the property tips (PropChangeTips.h); the pushes are bound through
// CommonProxy::Seams:
//
//   BindPush<P>     one push of Pushes, named by its protocol type: its add call runs when the
//                   service registers and its remove call when it is removed, in the order of
//                   Pushes; the feature binds the push's record to its handler through the
//                   connection (net/CommonPushes.h: BindCommonPush<Protocol::PUpdateRoadMap>)
//
// The server red points are one store (RedPointStore, the module lists and the ids the player
// has clicked but not yet reported), made empty for modules 1 to 28 at registration. The other
// wire records are declared here only; the lists hold shared records, made by the layers that
// know them.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "core/services/PushId.h"
#include "core/util/Singleton.h"
#include "protocol/InventoryRules.h"
#include "protocol/Protocol.h"

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SprotoType {
class DreamCardData;
class EncounterData;
class DetectiveNoteData;
class GardenData;
class DateEventData;
class DateEventActived;
class CardLotteryData;
class DandelionData;
class CafeData;
}  // namespace SprotoType

namespace Norvane {

struct PlayerPropChangeData;

template <class T>
using Shared = std::shared_ptr<T>;

class CommonProxy : public Proxy {
public:
    // Module keys of the server red points.
    static constexpr int FirstRedPointModule = 1;
    static constexpr int LastRedPointModule = 28;
    // The romanceable characters whose date events are fetched at login.
    static constexpr std::array<int, 4> DateCharacters{1, 2, 3, 4};

    // The pushes the service binds, in binding order.
    static constexpr std::array<PushId, 16> Pushes{
        PushId::Of<Protocol::PUpdateRedPointData>(),          PushId::Of<Protocol::PUpdateRoadMap>(),
        PushId::Of<Protocol::PUpdateGardenData>(),            PushId::Of<Protocol::PUpdateDateEventData>(),
        PushId::Of<Protocol::PUpdateCardLotteryData>(),       PushId::Of<Protocol::PUpdateClockRingsData>(),
        PushId::Of<Protocol::PUpdateServerNoticeData>(),      PushId::Of<Protocol::PKickBySys>(),
        PushId::Of<Protocol::PUpdateDandelion>(),             PushId::Of<Protocol::PUpdateCafeData>(),
        PushId::Of<Protocol::PUpdateDreamCardData>(),         PushId::Of<Protocol::PUpdateEncounterData>(),
        PushId::Of<Protocol::PUpdateEncounterChapterData>(),  PushId::Of<Protocol::PUpdateDetectiveNoteData>(),
        PushId::Of<Protocol::PUpdateDetectiveNoteItemData>(), PushId::Of<Protocol::PUpdateDetectiveThemeData>(),
    };

    class Seams : public Singleton<Seams> {
        NORVANE_SINGLETON(Seams);

    public:
        using Binder = std::function<void(CommonProxy&)>;
        // Binds the push P (its protocol type, one of Pushes): `add` runs when the service
        // registers, `remove` when it is removed. A second binding of P replaces the first.
        template <class P>
        void BindPush(Binder add, Binder remove) {
            static_assert(PushId::Listed(Pushes, PushId::Of<P>().tag), "not one of CommonProxy's pushes");
            bound_[P::Tag] = {std::move(add), std::move(remove)};
        }
        // The bound calls of the push with that tag, or none.
        const std::pair<Binder, Binder>* Bound(int tag) const;
        // A push of Pushes nobody binds, one line each (the program's start-up check).
        std::vector<std::string> Gaps() const;

    private:
        Seams() = default;
        std::map<int, std::pair<Binder, Binder>> bound_;  // by protocol tag
    };

    CommonProxy();
    ~CommonProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    // Event listeners.
    void OnLoginComplete(int key, const EventArgs& args);
    void OnPlayerPropUpdate(int key, const EventArgs& args);

    // Push handlers (the network layer passes the record's fields); no reply. A kick goes to the
    // connection's error-code check (the port ServerErrorCheck).
    void OnKickBySys(int result, const std::string& errMsg);
    void OnUpdateServerNoticeData(const std::string& content);

    // ---- fields ----
    RedPointStore redPoints;
    std::vector<int> roadMap;
    std::vector<Shared<PlayerPropChangeData>> stackPropChangedTips;
    std::optional<std::vector<int>> unlockRings;                               // none until received
    std::optional<std::vector<Shared<SprotoType::DreamCardData>>> dreamCards;  // none until received
    std::optional<std::vector<Shared<SprotoType::EncounterData>>> encounterDatas;  // none until received
    int encountGuide = 0;
    Shared<SprotoType::DetectiveNoteData> detectiveData;  // none until received
    std::function<void(const std::any& reply)> _SendGiftCallback;
    std::map<int, std::vector<Shared<SprotoType::DateEventData>>> chrDateEvents;
    std::vector<Shared<SprotoType::DateEventActived>> _ActivedEvents;
    Shared<SprotoType::CardLotteryData> _CardLotteryData;  // none until received
    std::vector<Shared<SprotoType::DandelionData>> _DandelionData;
    // A new empty record at construction.
    Shared<SprotoType::CafeData> _CafeData;
};

}  // namespace Norvane
