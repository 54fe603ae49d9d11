#pragma once
// The second event service: it holds the records of features that the server runs as events
// (the recurring rewards, the funds, the DIY house, the collect map, the secrets event, the
// hide-and-seek event) and the city map. This folder gives the service its frame and its
// main-map family; the other families come from the folders of their features, which answer the
// frame's login fetches and badges as ports (navigation/ActivityLoginFetches.h, EventBadges.h)
// and bind its pushes through GameActivityProxy::Seams, as the shared CommonProxy's families do:
//
//   BindPush<P>    one push of Pushes, named by its protocol type, to a handler of the service:
//                  in the connection's push table while the service is registered (the three
//                  main-map pushes are the frame's own)
//
// and keep their state on the service with Family<T>(), made on first use and dropped with the
// service at a restart:
//
//   struct SevenDaysState { ... };
//   proxy.Family<SevenDaysState>().tasks = ...;
//
// The main map (the city map's places, its news or hot-search entry and the player's date):
// none until the first successful fetch; the fetch stores the three parts as the server sent them,
// the pushes replace them (a place push replaces whole records by id, appends new ones and then
// sorts the list by id), and every change posts OnMainMapDataUpdate (2065), never a fetch.
// Requests go out with the network-wait mask; a refused reply (non-zero result, already shown by
// the connection) stores nothing and calls nothing back. Replies and pushes that arrive after the
// service was removed do nothing. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "core/services/PushId.h"
#include "core/util/Singleton.h"
#include "net/RpcHandlers.h"
#include "protocol/Protocol.h"
#include "sproto/Types.h"

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace SprotoType {
class ActivityHideAndSeekData;
class GardenData;
class MainMapDateData;
class MainMapEntrySceneData;
class MainMapEventData;
class MainMapSceneData;
}  // namespace SprotoType

namespace Norvane {

class GameActivityProxy : public Proxy {
public:
    static constexpr const char* NAME = "GameActivityProxy";

    // The pushes the service binds, in binding order.
    static constexpr std::array<PushId, 12> Pushes{
        PushId::Of<Protocol::PUpdateSevenDaysTaskData>(),         PushId::Of<Protocol::PUpdateSevenDaysData>(),
        PushId::Of<Protocol::PUpdateSignInData>(),                PushId::Of<Protocol::PUpdateFundData>(),
        PushId::Of<Protocol::PUpdateActivityDrawingData>(),       PushId::Of<Protocol::PUpdateDIYData>(),
        PushId::Of<Protocol::PUpdateActivityTotalRechargeData>(), PushId::Of<Protocol::PUpdateMainMapSceneData>(),
        PushId::Of<Protocol::PUpdateMainMapEventData>(),          PushId::Of<Protocol::PUpdateMainMapDateData>(),
        PushId::Of<Protocol::PUpdateActivitySecretsData>(),       PushId::Of<Protocol::PUpdateActivityHideAndSeekData>(),
    };

    class Seams : public Singleton<Seams> {
        NORVANE_SINGLETON(Seams);

    public:
        using PushHandler = std::function<RecordPtr(GameActivityProxy&, const RecordPtr& push)>;
        // Binds the push P (its protocol type, one of Pushes, not the main map's) to `on`, which
        // gets the registered service and the push's record. A second binding of P replaces the
        // first.
        template <class P>
        void BindPush(PushHandler on) {
            static_assert(PushId::Listed(Pushes, PushId::Of<P>().tag), "not one of GameActivityProxy's pushes");
            static_assert(!IsMainMapPush(P::Tag), "the main map's pushes are the frame's own");
            bound_[P::Tag] = std::move(on);
        }
        // The handler bound to the push with that tag, or none.
        const PushHandler* Bound(int tag) const;
        // A push of Pushes nobody binds (the main map's aside), one line each (the program's
        // start-up check).
        std::vector<std::string> Gaps() const;

    private:
        Seams() = default;
        std::map<int, PushHandler> bound_;  // by protocol tag
    };

    // The three pushes of the main map, which the frame binds itself.
    static constexpr bool IsMainMapPush(int tag) {
        return tag == Protocol::PUpdateMainMapSceneData::Tag || tag == Protocol::PUpdateMainMapEventData::Tag ||
               tag == Protocol::PUpdateMainMapDateData::Tag;
    }

    using SceneList = sproto::RecordList<SprotoType::MainMapSceneData>;
    using SceneRecord = std::shared_ptr<SprotoType::MainMapSceneData>;
    using EventRecord = std::shared_ptr<SprotoType::MainMapEventData>;
    using DateRecord = std::shared_ptr<SprotoType::MainMapDateData>;
    using EntryRecord = std::shared_ptr<SprotoType::MainMapEntrySceneData>;
    using GardenRecord = std::shared_ptr<SprotoType::GardenData>;
    using EnterCallback = std::function<void(const EntryRecord& entry, const GardenRecord& garden)>;

    GameActivityProxy();
    ~GameActivityProxy() override;

    const std::string& ProxyName() const override;
    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    void OnLogin(int key, const EventArgs& args);

    // The state of a family of another folder, made (default-constructed) on first use.
    template <class T>
    T& Family() {
        auto& slot = families_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }

    // ---- the main map ----
    // PGetMainMapData: the reply's places, event and date replace the stored ones, then the
    // callback. Posts nothing.
    void RequestMainMapData(std::function<void()> callback = {});
    // The stored place list itself (none before the first fetch).
    const SceneList& GetMainMapSceneData() const { return _mainMapSceneData; }
    const EventRecord& GetMainMapEventData() const { return _mainMapEventData; }
    const DateRecord& GetMainMapDateData() const { return _mainMapDateData; }
    // The first place record of that id, or none.
    SceneRecord GetMainMapDataById(int id) const;
    // PLikeOrNotMainMapHottest with 1 (like) or 2 (dislike): an accepted vote's reply replaces
    // the event record; posts 2065.
    void RequestMainMapLike(int like);
    // PEnterMainMapScene for a place and a character (-1 none): an accepted entry calls back with
    // the reply's entry and garden records.
    void RequestEnterMap(int id, int chr, EnterCallback callback = {});

    // Push handlers (each posts 2065); no reply.
    RecordPtr OnUpdateMainMapSceneData(const RecordPtr& push);
    RecordPtr OnUpdateMainMapEventData(const RecordPtr& push);
    RecordPtr OnUpdateMainMapDateData(const RecordPtr& push);

    // ---- the hide-and-seek event (its family lives with the events) ----
    // The event's record: never none, an empty record from the service's creation.
    const std::shared_ptr<SprotoType::ActivityHideAndSeekData>& GetHideAndSeekData() const { return _HideAndSeekData; }
    void SetHideAndSeekData(std::shared_ptr<SprotoType::ActivityHideAndSeekData> data);

private:
    // The connection's handler of one push: `on` with this service, nothing once it is gone.
    RpcReqHandler PushTo(Seams::PushHandler on);
    void OnReceiveMainMapData(const RecordPtr& reply, const std::function<void()>& callback);

    SceneList _mainMapSceneData;
    EventRecord _mainMapEventData;
    DateRecord _mainMapDateData;
    std::shared_ptr<SprotoType::ActivityHideAndSeekData> _HideAndSeekData;
    std::map<std::type_index, std::shared_ptr<void>> families_;
};

}  // namespace Norvane
