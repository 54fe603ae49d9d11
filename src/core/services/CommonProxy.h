#pragma once
// The data service shared by many features: its fields, its registration and removal, the two
// pushes that belong to the whole client (kick by the server, server notices) and the requests
// it sends when login completes. The operations of each feature family and the records they use
// come from the feature layers, which reach this frame through CommonProxy::Seams:
//
//   loginRequests   the eleven requests of OnLoginComplete, in their fixed order
//   addHandler /    the network layer's push table: called once per push of PushNames, in that
//   removeHandler   order, when the service registers and when it is removed; the layer binds
//                   the push's record to the handler (OnKickBySys, OnUpdateServerNoticeData, or
//                   the feature's handler)
//                   (BindPush adds one push's binding and keeps the others')
//   getRedPoint     the badge conditions the service answers (GetRedPoint)
//   isServerNoticePanelOpen / openServerNoticePanel   the UI layer
//   newCafeData     a new empty CafeData (the record layer)
//
// The server red points are one store (RedPointStore, the module lists and the ids the player
// has clicked but not yet reported), made empty for modules 1 to 28 at registration. The other
// wire records are declared here only; the lists hold shared records, made by the layers that
// know them.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "core/util/Singleton.h"
#include "protocol/InventoryRules.h"

#include <array>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SprotoType {
struct DreamCardData;
struct EncounterData;
struct DetectiveNoteData;
struct GardenData;
struct DateEventData;
struct DateEventActived;
struct CardLotteryData;
struct DandelionData;
struct CafeData;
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
    static constexpr std::array<std::string_view, 16> PushNames{
        "PUpdateRedPointData",        "PUpdateRoadMap",          "PUpdateGardenData",
        "PUpdateDateEventData",       "PUpdateCardLotteryData",  "PUpdateClockRingsData",
        "PUpdateServerNoticeData",    "PKickBySys",              "PUpdateDandelion",
        "PUpdateCafeData",            "PUpdateDreamCardData",    "PUpdateEncounterData",
        "PUpdateEncounterChapterData", "PUpdateDetectiveNoteData", "PUpdateDetectiveNoteItemData",
        "PUpdateDetectiveThemeData",
    };

    enum class LoginRequest {
        RequestGetAllRedPoint,
        RequestGetClockRings,
        CheckDelaySendRedPoint,
        RequestDandelionData,
        RequestDreamData,
        RequestEncounterData,
        RequestDetectiveData,
        RequestDateEvent,  // once per character of DateCharacters, without callback
        RequestCafeData,
        RequestCardLotteryData,  // without callback
    };

    class Seams : public Singleton<Seams> {
        NORVANE_SINGLETON(Seams);

    public:
        // The argument is the character id for RequestDateEvent, 0 otherwise.
        std::map<LoginRequest, std::function<void(CommonProxy&, int)>> loginRequests;
        std::function<void(std::string_view push, CommonProxy&)> addHandler;
        std::function<void(std::string_view push, CommonProxy&)> removeHandler;
        // Binds `push` through addHandler / removeHandler: the given calls run for that push
        // (a second binding of the same push replaces the first) and what was set before runs
        // for the others.
        void BindPush(std::string_view push, std::function<void(CommonProxy&)> add,
                      std::function<void(CommonProxy&)> remove);
        // The property-tip family of the player layer (OnPlayerPropUpdate, 2003).
        std::function<void(CommonProxy&, const EventArgs&)> onPlayerPropUpdate;
        std::function<bool()> isServerNoticePanelOpen;
        std::function<void()> openServerNoticePanel;  // on layer AlwayTop, no panel data, no fade
        // The answer of GetRedPoint beyond the base's (false when unset).
        std::function<bool(CommonProxy&, int id, const std::any& data)> getRedPoint;
        std::function<Shared<SprotoType::CafeData>()> newCafeData;
        // What no feature has filled: a push of PushNames nobody binds, a login request nobody
        // sends, no maker of the cafe record. One line each (the program's start-up check).
        std::vector<std::string> Gaps() const;

    private:
        Seams() = default;
        using Binder = std::function<void(CommonProxy&)>;
        std::map<std::string, std::pair<Binder, Binder>, std::less<>> bound_;
    };

    CommonProxy();
    ~CommonProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(int id, const std::any& data) override;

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
    // A new empty record at construction (made by the record layer when it is there).
    Shared<SprotoType::CafeData> _CafeData;

private:
    void RunLoginRequest(LoginRequest request, int arg);
};

}  // namespace Norvane
