#pragma once
// Shared pieces of the event tests: the player, navigation and event features against the
// fault-injecting game server, connected; event tables written into the test world; event
// records; the requests the server received; the events posted.
#include "account/AccountTestSupport.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "events/EventsFeature.h"
#include "events/RecurringEvents.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/ActivityData.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/PopWndManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::eventstest {

using nettest::Answer;

inline std::shared_ptr<SprotoType::ActivityData> Event(int id, int state = 1, std::int64_t start = -1, std::int64_t end = -1) {
    auto a = std::make_shared<SprotoType::ActivityData>();
    a->set_id(id);
    a->set_state(state);
    a->set_start_time(start);
    a->set_end_time(end);
    return a;
}

template <class T>
sproto::RecordList<T> List(std::vector<std::shared_ptr<T>> items) {
    return nettest::ListOf(std::move(items));
}

// An Activity row as JSON.
inline std::string ActivityRow(int id, int type, int priority, bool inList = true, const std::string& menu = "") {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"e" + std::to_string(id) + "\",\"type\":" + std::to_string(type) +
           ",\"isInList\":" + (inList ? "true" : "false") + ",\"resBanner_menu\":\"" + menu +
           "\",\"priority\":" + std::to_string(priority) + "}";
}

class EventsTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        WriteTables();
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        NavigationFeature::Install();
        EventsFeature::Install();
        BeforeInit();
        uitest::StandDocTexts([](int id) { return "doc " + std::to_string(id); });
        uitest::StandDialogTables::Stand().items = uitest::EveryItem("item");
        StartServices();
        events = ProxyManager::GetProxy<ActivityProxy>();
        grabBag = ProxyManager::GetProxy<GameActivityProxy>();
        ASSERT_NE(events, nullptr);
        ASSERT_NE(grabBag, nullptr);
        ASSERT_TRUE(ConnectNow());
        PauseQueue();
        using E = GameSystemEvents;
        for (E key : {E::OnActivitiesUpdate, E::OnSevenDaysDataUpdate, E::OnSignInDataUpdate, E::OnQuestionChallengeUpdate,
                      E::OnTempleDataUpdate, E::OnActivityRechargeDataUpdate, E::OnSpringDataUpdate,
                      E::OnSpringGoodsDataUpdate, E::OnHideAndSeekDataUpdate})
            tokens.push_back(QEventSystem::Subscribe(key, [this, key](int, const EventArgs& args) {
                ++posted[key];
                lastArgs[key] = args;
            }));
    }
    void TearDown() override {
        tokens.clear();
        ServiceTest::TearDown();
    }
    // The tables the fixture's world starts with (before the features load any).
    virtual void WriteTables() {}
    // Runs before the services are made (a test's own service classes).
    virtual void BeforeInit() {}

    void Table(const std::string& container, const std::string& rows) { WriteTable(container, rows); }
    RecurringEvents& Family() { return RecurringEvents::Of(*grabBag); }
    CommonProxy& Common() { return *ProxyManager::GetProxy<CommonProxy>(); }
    // The server marks (module, id) as new.
    void Mark(RedPointModuleType module, int id) {
        auto& list = Common().redPoints.modules[static_cast<int>(module)];
        if (!list) list = std::make_shared<std::vector<int32_t>>();
        list->push_back(id);
    }
    bool Marked(RedPointModuleType module, int id) {
        const auto& list = Common().redPoints.modules[static_cast<int>(module)];
        return list && std::find(list->begin(), list->end(), id) != list->end();
    }
    // Pushes a record and waits until the client has posted `key`.
    void PushRecord(int tag, std::shared_ptr<sproto::Record> push, GameSystemEvents key) {
        const int before = posted[key];
        server.Push(tag, std::move(push));
        ASSERT_TRUE(PumpUntil([&] { return posted[key] > before; }));
    }
    // Serves P with result 0, filled by `fill`.
    template <class P, class F>
    void Serve(F fill, int result = 0) {
        server.SetHandler(P::Tag, Answer<P>(result, fill));
    }
    template <class P>
    void Refuse(int result = 7) {
        errorRows[result] = ErrorCodeRow{};
        server.SetHandler(P::Tag, Answer<P>(result));
    }
    // Sends the login event and waits until every reply is in.
    void Login() {
        QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
        ASSERT_TRUE(Settled());
    }
    // The reward boxes and toasts waiting in the pop-up queue.
    std::size_t Queued() const {
        PopWndManager* queue = PopWndManager::Instance();
        return queue ? queue->waiting().size() : 0;
    }

    ActivityProxy* events = nullptr;
    GameActivityProxy* grabBag = nullptr;
    std::vector<EventToken> tokens;
    std::map<GameSystemEvents, int> posted;
    std::map<GameSystemEvents, EventArgs> lastArgs;
};

}  // namespace Norvane::eventstest
