/*
 * Carries a test's short description of the event to the client as a server push: Record turns a
 * Secrets into an ActivitySecrets record, Push sends it from the test server, and a counter fed by
 * the data-update event tells when the client has taken it. The fixture writes its tables through
 * the base's hook and subscribes once the base's SetUp is done. Screens are then opened and read
 * through small helpers that accept missing parts.
 */
#pragma once
// Shared pieces of the secrets tests: the event features against the fault-injecting server,
// connected; the secrets tables and texts written into the test world; event records built from
// a short description; pushes that wait until the client has taken them.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventsTestSupport.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/dialogs/MessageTips.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"

#include <filesystem>
#include <string>
#include "festivals/FestivalsFeature.h"
#include "festivals/secrets/SecretsEvent.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/PUpdateActivitySecretsData.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"

#include <utility>
#include <vector>

namespace Norvane::secretstest {

using eventstest::List;

// (id, status) per location, in the order sent.
using Places = std::vector<std::pair<int, int>>;
// (id, status, succ_num) per task.
struct Task {
    int id = 0;
    // As the task tests use it: 0 under way, 1 reward ready to claim, 2 claimed.
    int status = 0;
    int succ = 0;
    int idx = 0;  // day tasks only
};

// Every field has a default, so a test names only the ones it cares about, as in {.places =
// AllPlaces(), .collected = 3}. Designated initialisers must keep the order of declaration, so
// moving a field here can break the tests that name it.
struct Secrets {
    Places places{};
    int dayNum = 0, dayId = 0, buyNum = 0;
    int collected = 0, revealed = 0, keys = 0;
    int firstSP = -1, endingSP = -1;
    std::vector<Task> day{}, keyTasks{}, collect{}, reveal{};
};

// idx is left out, because only the day tasks carry it. An empty vector still goes through List,
// so Record sets the field either way.
inline sproto::RecordList<SprotoType::SecretsEachTask> EachTasks(const std::vector<Task>& tasks) {
    std::vector<std::shared_ptr<SprotoType::SecretsEachTask>> out;
    for (const Task& t : tasks) {
        auto r = std::make_shared<SprotoType::SecretsEachTask>();
        r->set_id(t.id);
        r->set_status(t.status);
        r->set_succ_num(t.succ);
        out.push_back(r);
    }
    return List(out);
}

inline std::shared_ptr<SprotoType::ActivitySecrets> Record(const Secrets& s) {
    using namespace SprotoType;
    auto d = std::make_shared<ActivitySecrets>();
    std::vector<std::shared_ptr<SecretsTask>> places;
    for (auto [id, status] : s.places) {
        auto p = std::make_shared<SecretsTask>();
        p->set_id(id);
        p->set_status(status);
        places.push_back(p);
    }
    d->set_all_secrets_data(List(places));
    std::vector<std::shared_ptr<AllDayTask>> day;
    for (const Task& t : s.day) {
        auto r = std::make_shared<AllDayTask>();
        r->set_id(t.id);
        r->set_status(t.status);
        r->set_succ_num(t.succ);
        r->set_idx(t.idx);
        day.push_back(r);
    }
    d->set_all_day_task(List(day));
    d->set_all_long_jm_task(EachTasks(s.keyTasks));
    d->set_all_collect_task(EachTasks(s.collect));
    d->set_all_jm_secrets_task(EachTasks(s.reveal));
    d->set_qt_day_num(s.dayNum);
    d->set_qt_day_id(s.dayId);
    d->set_qt_day_buy_num(s.buyNum);
    // collected goes out as sj_secrets_num, revealed as jm_secrets_num and keys as jm_count; of
    // the task lists above, the long_jm one is keyTasks and the jm_secrets one is reveal.
    d->set_sj_secrets_num(s.collected);
    d->set_jm_secrets_num(s.revealed);
    d->set_jm_count(s.keys);
    d->set_firstSP(s.firstSP);
    d->set_endingSP(s.endingSP);
    return d;
}

// Nine locations 1001 to 1009, all in `status`.
inline Places AllPlaces(int status = 0) {
    Places p;
    // The ids match the rows WriteTables puts into ActivitySecretsNewsTable; changing the range
    // here means changing it there.
    for (int id = 1001; id <= 1009; ++id) p.push_back({id, status});
    return p;
}

class SecretsTest : public eventstest::EventsTest {
protected:
    void BeforeInit() override { FestivalsFeature::Install(); }
    void WriteTables() override {
        // Rows of type 1 are day tasks, type 3 key tasks and type 2 milestones, whose subType is 1
        // for collect and 2 for reveal. value is the target count, the 5 in 3/5, and reward is an
        // id in RewardTable.
        Table("ActivitySecretsTaskTable",
              R"({"id":101,"type":1,"value":1,"reward":5,"desc":"login"},)"
              R"({"id":102,"type":1,"isShare":true,"value":3,"reward":5,"desc":"share"},)"
              R"({"id":201,"type":3,"value":5,"reward":11,"title":"dates","desc":"five dates"},)"
              R"({"id":202,"type":3,"value":10,"reward":12,"title":"reads","desc":"ten reads"},)"
              R"({"id":301,"type":2,"subType":1,"reward":21},{"id":302,"type":2,"subType":1,"reward":22},)"
              R"({"id":311,"type":2,"subType":2,"reward":31},{"id":312,"type":2,"subType":2,"reward":32})");
        // The rows are joined by hand: the comma is written only when news already holds a row.
        // The texts end with the id, so a test can tell which place they belong to; 1003 gets
        // news1003 and answerSp 6003.
        std::string news;
        for (int id = 1001; id <= 1009; ++id)
            news += (news.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + ",\"posDesc\":\"pos" + std::to_string(id) +
                    "\",\"info_1\":\"clue1-" + std::to_string(id) + "\",\"info_2\":\"clue2-" + std::to_string(id) +
                    "\",\"newsDesc\":\"news" + std::to_string(id) + "\",\"answerSp\":" + std::to_string(id + 5000) +
                    ",\"answerDesc\":\"answer" + std::to_string(id) + "\"}";
        Table("ActivitySecretsNewsTable", news);
        // itemList is written as id&count with a semicolon between items: reward 12 is 20 of item
        // 1 and 1 of item 99742014.
        Table("RewardTable", R"({"id":5,"itemList":"2&100"},{"id":11,"itemList":"99742014&2"},{"id":12,"itemList":"1&20;99742014&1"},)"
                             R"({"id":21,"itemList":"1&50"},{"id":22,"itemList":"101001&1"},{"id":31,"itemList":"2&10"},{"id":32,"itemList":"1&5"})");
        Table("ItemTable", R"({"id":1,"name":"diamond","type":3,"subtype":1,"visible":true},)"
                           R"({"id":2,"name":"gold","type":3,"subtype":2,"visible":true},)"
                           R"({"id":99742014,"name":"key","type":4,"subtype":1,"visible":true},)"
                           R"({"id":101001,"name":"card","type":1,"subtype":1,"effect_1":3101,"visible":true})");
        Table("ArticleAttrTable", R"({"id":3101,"name":"first","chr":1})");
        Table("DocTable", R"({"id":327,"content":"shared"},{"id":1810,"content":"free today"},{"id":1811,"content":"explore free"},)"
                          R"({"id":1812,"content":"explore paid"},{"id":1813,"content":"no more today"},)"
                          R"({"id":1814,"content":"all collected"},{"id":6531,"content":"help"})");
        for (const char* effect : {"RedPoint2", "Effect_TaskCard_Reward", "hint", "Effect_ActivitySecrets_CanGet"})
            CopyContent(std::string("Blueprints/Effects/") + effect + ".json");
        // Comes last, so a derived fixture can replace a table written above.
        MoreTables();
    }
    virtual void MoreTables() {}
    void SetUp() override {
        EventsTest::SetUp();
        token = QEventSystem::Subscribe(GameSystemEvents::OnActivitySecretsDataUpdate, [this](int, const EventArgs&) { ++updates; });
    }
    void TearDown() override {
        // Both callbacks capture this fixture, so the tokens are given up before the base tears
        // down.
        token = {};
        dialogueToken = {};
        EventsTest::TearDown();
    }
    SecretsEvent& Event() { return SecretsEvent::Of(*grabBag); }
    // Pushes the record and waits until the client posted 2070.
    void Push(const Secrets& s) {
        auto push = std::make_shared<SprotoType::PUpdateActivitySecretsData::request>();
        push->set_data(Record(s));
        // The count is read before sending, so updates taken earlier cannot end the wait.
        // ASSERT_TRUE compiles only in a function returning void, so Push cannot be changed to
        // return a value.
        const int before = updates;
        server.Push(SprotoType::PUpdateActivitySecretsData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return updates > before; }));
    }
    // Opens a screen of this event as its opener does (the hub at Level1, the rest at Level2).
    template <class T>
    T* Open(UILevel level = UILevel::Level2) {
        UIMgr::OpenPanel<T>(level);
        world.StepFrames(1, 0.0);
        return UIMgr::GetPanel<T>();
    }
    // A missing part gives a marker text, so it can be told from a part whose text is empty.
    static std::string TextOf(const Engine::Text* text) { return text ? text->text() : std::string("<none>"); }
    // Reads the object's own flag, so a hidden parent is not noticed; a null part counts as
    // hidden.
    static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static bool Shown(const Engine::GameObject* part) { return part && part->activeSelf(); }
    void SetDiamonds(int diamonds) {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        if (!player->playerInfo) player->playerInfo = std::make_shared<SprotoType::PlayerData>();
        player->playerInfo->set_diamond(diamonds);
    }
    // The text of the last toast waiting in the pop-up queue, or empty.
    static std::string LastToast() {
        std::string last;
        // Each match overwrites the one before, so the last toast in the queue wins; other kinds
        // of pop-up fail the cast and are skipped.
        if (PopWndManager* queue = PopWndManager::Instance())
            for (const PopWndParam& p : queue->waiting())
                if (auto data = std::dynamic_pointer_cast<MessageTipsPanelData>(p.uiPanelData)) last = data->content;
        return last;
    }
    template <class P>
    std::size_t Sent() {
        return server.CountOf(P::Tag);
    }

    // Records the id of every standing-picture dialogue opened from now on.
    void WatchDialogues() {
        // The event is not tied to one panel, so the same dialogue may still be open when another
        // panel shows. Comparing with the last entry keeps it from being noted again: 6001 seen
        // twice running is stored once, while 6001, 6002, 6001 gives three entries.
        dialogueToken = QEventSystem::Subscribe(GameSystemEvents::OnPanelShow, [this](int, const EventArgs&) {
            if (auto* dialogue = UIMgr::GetPanel<StandingPicDialogPanel>(); dialogue && dialogue->mData)
                if (played.empty() || played.back() != dialogue->mData->m_SPDialogMsgBody.Id)
                    played.push_back(dialogue->mData->m_SPDialogMsgBody.Id);
        });
    }

    EventToken token;
    EventToken dialogueToken;
    std::vector<int> played;
    int updates = 0;
};

}  // namespace Norvane::secretstest
