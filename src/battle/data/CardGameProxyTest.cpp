// The card battle's data service on the wire, against the fault-injecting test server: the fetch
// at login and at the feature's entry, pushes and purchases merged part by part, the reports and
// their callbacks, refusals, the plays left and the badges.
#include "battle/data/CardGameProxy.h"

#include "battle/BattleFeature.h"
#include "battle/BattleTestSupport.h"
#include "core/events/EventSubscriptions.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PSaveCardGroup.h"
#include "protocol/SprotoType/PUpdateDeepHypnosisData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {
namespace {

using testkit::FakeGameServer;
using namespace SprotoType;
// Shorthand for a plain vector of shared records, the form in which the helpers below take their
// braced lists.
template <class T>
using Records = std::vector<std::shared_ptr<T>>;

// Callers name T, since a braced list gives the compiler nothing to deduce it from. The result is
// the shared vector of shared records that the setters take.
template <class T>
sproto::RecordList<T> ListOf(Records<T> records) {
    return std::make_shared<Records<T>>(std::move(records));
}
sproto::List<std::int32_t> Ints(std::vector<std::int32_t> v) { return std::make_shared<std::vector<std::int32_t>>(std::move(v)); }

std::shared_ptr<DHCardData> Card(int id, int status) {
    auto c = std::make_shared<DHCardData>();
    c->set_id(id);
    c->set_status(status);
    return c;
}
std::shared_ptr<LYMJEachCardGroup> Deck(int chr, std::vector<std::int32_t> ids) {
    auto d = std::make_shared<LYMJEachCardGroup>();
    d->set_chr(chr);
    d->set_id_list(Ints(std::move(ids)));
    return d;
}
// Of the statuses used here only 1 waits to be claimed; 0 and 2 leave badge 300003 off.
std::shared_ptr<TaskData> Task(int id, int status) {
    auto t = std::make_shared<TaskData>();
    t->set_id(id);
    t->set_status(status);
    return t;
}
// dayNum is the plays left today and cardCount the size the deck should have: Mode({1}, 1, 2)
// holds one card where two are wanted, which lights the deck badge of the mode.
std::shared_ptr<GoldAndEXPEachData> Mode(std::vector<std::int32_t> deck, int dayNum, int cardCount) {
    auto m = std::make_shared<GoldAndEXPEachData>();
    m->set_cardgroup(Ints(std::move(deck)));
    m->set_day_num(dayNum);
    m->set_card_count(cardCount);
    return m;
}
std::shared_ptr<DreamEachData> Dream(int dayNum) {
    auto d = std::make_shared<DreamEachData>();
    d->set_day_num(dayNum);
    return d;
}

// A whole state: two cards, decks of 5, two tasks, the three modes, one stage.
std::shared_ptr<DeepHypnosisData> SampleState() {
    // Each call builds a new record, so a test can change its copy without touching another's. The
    // values light no badge by themselves: both character decks have 5 cards, both shared decks
    // match their card count, and neither task has status 1.
    auto s = std::make_shared<DeepHypnosisData>();
    s->set_card_data(ListOf<DHCardData>({Card(1101, 1), Card(1206, 0)}));
    s->set_lymj_cardgroup(ListOf<LYMJEachCardGroup>({Deck(1, {1, 2, 3, 4, 5}), Deck(2, {6, 7, 8, 9, 10})}));
    s->set_task_data(ListOf<TaskData>({Task(1, 0), Task(2, 2)}));
    s->set_gold_data(Mode({1101, 1201}, 3, 2));
    s->set_exp_data(Mode({1301, 1401}, 0, 2));
    s->set_dream_data(Dream(2));
    auto stage = std::make_shared<DHEachDataDetail>();
    stage->set_id(101);
    stage->set_checkpoint(1);
    s->set_data_detail(ListOf<DHEachDataDetail>({stage}));
    return s;
}

// The result goes into both the reply record and the reply envelope. A fresh record is built for
// each request and fill then sets the rest; with an empty fill the other fields stay unset, which
// is how a test gets a reply without data.
template <class Rsp>
FakeGameServer::Handler Answer(std::function<void(Rsp&)> fill, int result = 0) {
    return [fill, result](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<Rsp>();
        rsp->set_result(result);
        if (fill) fill(*rsp);
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, result, {}});
    };
}

class CardGameProxyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        // Card 1101 leads to article 3101 and so to character 1, card 1206 to article 3201 and
        // character 2. The character badges rest on this chain: a mark on 1206 lights 310002.
        battletest::WriteTable(world, "CardsTable",
                               battletest::CardRow(1101, 1, 1, 1, 1, 3101) + "," + battletest::CardRow(1206, 1, 1, 1, 1, 3201));
        battletest::WriteTable(world, "ArticleAttrTable", R"({"id":3101,"chr":1},{"id":3201,"chr":2})");
        errorRows[7] = ErrorCodeRow{};
        ASSERT_TRUE(ConnectNow());
        PlayerFeature::Install();
        BattleFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<CardGameProxy>();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null
        // service.
        ASSERT_NE(proxy, nullptr);
        posted.Listen(GameSystemEvents::OnCardGameDataUpdate, [this](int, const EventArgs&) { ++posts; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the services and the fixture
        // go away.
        posted.Clear();
        ProxyManager::Instance()->UnInit();
        nettest::NetTest::TearDown();
    }
    // The handler keeps a pointer to the state, so each reply until the next Serve carries the
    // same record object. A non-zero result makes it a refusal.
    void Serve(std::shared_ptr<DeepHypnosisData> state, int result = 0) {
        server.SetHandler(PGetDeepHypnosisData::Tag,
                          Answer<PGetDeepHypnosisData::response>([state](auto& rsp) { rsp.set_data(state); }, result));
    }
    // Most refused requests call nothing back, so a test waits for the count of pending requests
    // to reach zero instead of for a callback.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // Fetches the sample state.
    void Fetch() {
        // ASSERT returns only from this helper, so a failure here is recorded but the calling test
        // runs on.
        Serve(SampleState());
        bool done = false;
        proxy->RequestGetCardGameInfo([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    void Push(std::shared_ptr<DeepHypnosisData> data) {
        auto push = std::make_shared<PUpdateDeepHypnosisData::request>();
        // Null leaves the data field unset, which makes a push without a record.
        if (data) push->set_data(std::move(data));
        const std::size_t before = server.ReceivedCount();
        server.Push(PUpdateDeepHypnosisData::Tag, push);
        // A probe request after the push: its reply comes after the push has been handled.
        proxy->RequestSaveDeck(0, 0, {});
        // A save suits as the probe because it neither posts nor changes the stored record, so
        // what a test sees afterwards comes from the push alone.
        ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount() > before && NetSender::PendingCount() == 0; }));
    }
    // A deep_hypnosis_state of 0 stands for the open feature and -1 for the closed one; each pair
    // is a character's id and cp_state. The player record is replaced whole, so characters from an
    // earlier call are gone.
    void SetPlayer(int deepHypnosisState, std::vector<std::pair<int, int>> chrAndCpState) {
        auto record = std::make_shared<PlayerData>();
        record->set_deep_hypnosis_state(deepHypnosisState);
        Records<CharacterData> chars;
        for (auto [id, cp] : chrAndCpState) {
            auto c = std::make_shared<CharacterData>();
            c->set_id(id);
            c->set_cp_state(cp);
            chars.push_back(c);
        }
        record->set_characters(ListOf<CharacterData>(chars));
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(record);
    }
    // The marks are written straight into the shared service without a server round trip, and each
    // call replaces the earlier ones. A mark is a card id, or -1 for the general mark.
    void Marks(std::vector<std::int32_t> ids) {
        ProxyManager::GetProxy<CommonProxy>()->redPoints.modules[27] = Ints(std::move(ids));
    }

    CardGameProxy* proxy = nullptr;
    EventSubscriptions posted;
    // Counts every OnCardGameDataUpdate since SetUp and is never reset, so the checks compare
    // running totals.
    int posts = 0;
};

TEST_F(CardGameProxyTest, LoginAndEntryFetchTheStateWithoutPosting) {
    Serve(SampleState());
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // These counts run on through the test: 1 for the login, 2 for the entry, 3 for the refused
    // entry.
    ASSERT_TRUE(ServerGot(PGetDeepHypnosisData::Tag, 1));
    // The request reaching the server does not mean its reply has been handled, so this waits for
    // the record itself.
    ASSERT_TRUE(PumpUntil([&] { return proxy->GetCardGameInfo() != nullptr; }));
    EXPECT_EQ(proxy->GetCardState(1206), 0);
    EXPECT_EQ(proxy->GetCardState(1101), 1);
    EXPECT_EQ(proxy->GetCardState(999), -1);
    EXPECT_EQ(*proxy->GetChrCards(2)->id_list(), (std::vector<std::int32_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(proxy->GetChrCards(3), nullptr);
    EXPECT_EQ(proxy->GetGoldStageInfo()->day_num(), 3);
    EXPECT_EQ(proxy->GetStageInfo(101)->checkpoint(), 1);
    EXPECT_EQ(proxy->GetStageInfo(102), nullptr);
    EXPECT_EQ(posts, 0) << "a fetch posts nothing";

    // The feature's entry goes on only after a successful fetch.
    std::vector<std::string> opened;
    Ports::StandEntry<OpenCardGameMain>([&](const OpenCardGameMain&) { opened.push_back("main"); });
    UGUIHelper::HandleEnterDeepHyponsis();
    ASSERT_TRUE(ServerGot(PGetDeepHypnosisData::Tag, 2));
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }));
    // The refused reply carries an empty record: had it been stored, card 1101 would read -1 below
    // instead of 1.
    Serve(std::make_shared<DeepHypnosisData>(), 7);
    UGUIHelper::HandleEnterDeepHyponsis();
    ASSERT_TRUE(ServerGot(PGetDeepHypnosisData::Tag, 3));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(opened.size(), 1u) << "a refused fetch opens nothing";
    EXPECT_EQ(proxy->GetCardState(1101), 1) << "and keeps the record";
    EXPECT_EQ(posts, 0);

    // Removing the services must also take away the push handler, or a late push would reach a
    // service that is gone.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateDeepHypnosisData>());
}

TEST_F(CardGameProxyTest, PushesAndPurchasesReplaceThePartsTheyHold) {
    // Only the tasks are set; the parts left unset are what the merge must keep.
    auto tasksOnly = std::make_shared<DeepHypnosisData>();
    tasksOnly->set_task_data(ListOf<TaskData>({Task(9, 1)}));
    Push(tasksOnly);
    EXPECT_EQ(proxy->GetCardGameInfo(), nullptr) << "a push before the first fetch is dropped";
    EXPECT_EQ(posts, 0);

    Fetch();
    Push(tasksOnly);
    EXPECT_EQ(posts, 1) << "posted once";
    const auto& stored = proxy->GetCardGameInfo();
    ASSERT_EQ(stored->task_data()->size(), 1u);
    EXPECT_EQ(stored->task_data()->front()->id(), 9);
    EXPECT_EQ(stored->card_data()->size(), 2u) << "the parts the push does not hold stay";
    EXPECT_EQ(proxy->GetChrCards(1)->id_list()->size(), 5u);
    EXPECT_EQ(proxy->GetGoldStageInfo()->day_num(), 3);
    EXPECT_EQ(proxy->GetStageInfo(101)->checkpoint(), 1);

    // A present empty list (the codec sends none on the wire, so handed in) empties the cards.
    auto emptied = std::make_shared<PUpdateDeepHypnosisData::request>();
    emptied->set_data(std::make_shared<DeepHypnosisData>());
    emptied->data()->set_card_data(ListOf<DHCardData>({}));
    // Calling the handler directly needs no pumping: the merge and the post are done when it
    // returns.
    EXPECT_EQ(proxy->OnUpdateDeepHypnosisData(emptied), nullptr) << "no reply record";
    ASSERT_NE(proxy->GetMyCards(), nullptr);
    EXPECT_TRUE(proxy->GetMyCards()->empty());
    EXPECT_EQ(proxy->GetCardState(1101), -1);
    EXPECT_EQ(posts, 2);
    Push(nullptr);
    EXPECT_EQ(posts, 2) << "a push without a record is ignored";
    EXPECT_TRUE(world.LogContains("a card-battle push without a record; ignored"));

    // A purchase of plays merges its reply the same way, posts, then calls back.
    server.SetHandler(PDHBuyGameNum::Tag, Answer<PDHBuyGameNum::response>([](auto& rsp) {
                          // Only Dreamland is in the reply, so its plays go from 2 to 5 while
                          // Cognize keeps its 3.
                          auto part = std::make_shared<DeepHypnosisData>();
                          part->set_dream_data(Dream(5));
                          rsp.set_data(part);
                      }));
    int bought = 0;
    proxy->RequestFullEnergy(3, [&] {
        ++bought;
        EXPECT_EQ(posts, 3) << "posted before the callback";
    });
    ASSERT_TRUE(PumpUntil([&] { return bought == 1; }));
    EXPECT_EQ(proxy->GetDreamlandStageInfo()->day_num(), 5);
    EXPECT_EQ(proxy->GetGoldStageInfo()->day_num(), 3);
    const auto buy = std::dynamic_pointer_cast<PDHBuyGameNum::request>(server.Received().back().record);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->g_type(), 3);
    // Bought, but without a record: nothing merged or posted, the caller goes on.
    server.SetHandler(PDHBuyGameNum::Tag, Answer<PDHBuyGameNum::response>({}));
    proxy->RequestFullEnergy(1, [&] { ++bought; });
    ASSERT_TRUE(PumpUntil([&] { return bought == 2; }));
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(proxy->GetDreamlandStageInfo()->day_num(), 5);
}

TEST_F(CardGameProxyTest, ReportsClaimsAndSavesCallBackOnlyOnSuccess) {
    Fetch();
    auto items = ListOf<ItemData>({std::make_shared<ItemData>(), std::make_shared<ItemData>()});
    server.SetHandler(PDHGoldGame::Tag, Answer<PDHGoldGame::response>([items](auto& rsp) {
                          rsp.set_status(1);
                          rsp.set_items(items);
                      }));
    // Status 0 is no refusal: only a non-zero result is, so the Memory callback still runs, with
    // status 0 and no items.
    server.SetHandler(PDHEXPdGame::Tag, Answer<PDHEXPdGame::response>([](auto& rsp) { rsp.set_status(0); }));
    server.SetHandler(PGetTaskRewards::Tag, Answer<PGetTaskRewards::response>([items](auto& rsp) { rsp.set_items(items); }));
    std::vector<std::string> calls;
    // Healing, Dreamland and the save have no handler set in this test; their callbacks are
    // expected from the server's default answer.
    proxy->RequestFinishHealing(101, 1, [&] { calls.push_back("healing"); });
    proxy->RequestFinishGold(201, 4, [&](int status, const CardGameProxy::ItemList& got) {
        calls.push_back("gold " + std::to_string(status) + " " + std::to_string(got ? got->size() : 0));
    });
    proxy->RequestFinishExp(301, 2, [&](int status, const CardGameProxy::ItemList&) {
        calls.push_back("exp " + std::to_string(status));
    });
    proxy->RequestFinishDream(401, 0, [&](const CardGameProxy::ItemList&) { calls.push_back("dream"); });
    proxy->RequestGetCardReward(1, [&](const CardGameProxy::ItemList& got) {
        calls.push_back("reward " + std::to_string(got ? got->size() : 0));
    });
    proxy->RequestSaveDeck(2, 1, {6, 7, 8, 9, 11}, [&](bool saved) { calls.push_back(saved ? "saved" : "not saved"); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, (std::vector<std::string>{"healing", "gold 1 2", "exp 0", "dream", "reward 2", "saved"}));
    EXPECT_EQ(posts, 5) << "every report and claim posts; the save does not";
    EXPECT_EQ(proxy->GetChrCards(2)->id_list()->size(), 5u) << "a save changes nothing held";

    // What went on the wire.
    std::map<int, std::shared_ptr<sproto::Record>> sent;
    // The map keeps the last record of each tag; each report was sent once, so nothing of interest
    // is overwritten.
    for (const auto& r : server.Received()) sent[r.tag] = r.record;
    auto healing = std::dynamic_pointer_cast<PCardPurification::request>(sent[PCardPurification::Tag]);
    auto gold = std::dynamic_pointer_cast<PDHGoldGame::request>(sent[PDHGoldGame::Tag]);
    auto exp = std::dynamic_pointer_cast<PDHEXPdGame::request>(sent[PDHEXPdGame::Tag]);
    auto dream = std::dynamic_pointer_cast<PDHDreamGame::request>(sent[PDHDreamGame::Tag]);
    auto save = std::dynamic_pointer_cast<PSaveCardGroup::request>(sent[PSaveCardGroup::Tag]);
    // A request that never arrived gives a null record and so a null cast, which stops the test
    // before it is dereferenced.
    ASSERT_TRUE(healing && gold && exp && dream && save);
    EXPECT_EQ(healing->mission_id(), 101);
    EXPECT_EQ(healing->result(), 1);
    EXPECT_EQ(gold->card_num(), 4);
    EXPECT_EQ(exp->mission_id(), 301);
    EXPECT_EQ(exp->card_num(), 2);
    EXPECT_EQ(dream->result(), 0);
    EXPECT_EQ(save->chr(), 2);
    EXPECT_EQ(save->type(), 1);
    EXPECT_EQ(*save->id_list(), (std::vector<std::int32_t>{6, 7, 8, 9, 11}));

    // Refused: no callback and no post, except the save's false.
    calls.clear();
    server.SetHandler(PCardPurification::Tag, Answer<PCardPurification::response>({}, 7));
    server.SetHandler(PDHGoldGame::Tag, Answer<PDHGoldGame::response>({}, 7));
    server.SetHandler(PDHEXPdGame::Tag, Answer<PDHEXPdGame::response>({}, 7));
    server.SetHandler(PDHDreamGame::Tag, Answer<PDHDreamGame::response>({}, 7));
    server.SetHandler(PGetTaskRewards::Tag, Answer<PGetTaskRewards::response>({}, 7));
    server.SetHandler(PSaveCardGroup::Tag, Answer<PSaveCardGroup::response>({}, 7));
    server.SetHandler(PDHBuyGameNum::Tag, Answer<PDHBuyGameNum::response>({}, 7));
    proxy->RequestFinishHealing(101, 0, [&] { calls.push_back("healing"); });
    proxy->RequestFinishGold(201, 0, [&](int, const CardGameProxy::ItemList&) { calls.push_back("gold"); });
    proxy->RequestFinishExp(301, 0, [&](int, const CardGameProxy::ItemList&) { calls.push_back("exp"); });
    proxy->RequestFinishDream(401, 0, [&](const CardGameProxy::ItemList&) { calls.push_back("dream"); });
    proxy->RequestGetCardReward(1, [&](const CardGameProxy::ItemList&) { calls.push_back("reward"); });
    proxy->RequestFullEnergy(1, [&] { calls.push_back("bought"); });
    proxy->RequestSaveDeck(2, 1, {6}, [&](bool saved) { calls.push_back(saved ? "saved" : "not saved"); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, (std::vector<std::string>{"not saved"}));
    EXPECT_EQ(posts, 5);
}

TEST_F(CardGameProxyTest, PlaysLeftCountDreamlandOnlyWithAnOpenCharacter) {
    EXPECT_FALSE(proxy->HasAllLeftTimes()) << "no record yet";
    auto state = SampleState();
    // Cognize and Memory have no plays, so the answer hangs on Dreamland alone.
    state->set_gold_data(Mode({}, 0, 0));
    state->set_exp_data(Mode({}, 0, 0));
    state->set_dream_data(Dream(3));
    Serve(state);
    bool done = false;
    proxy->RequestGetCardGameInfo([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    SetPlayer(0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}});
    EXPECT_FALSE(proxy->HasAllLeftTimes()) << "character 5 does not open Dreamland";
    // Characters 2 and 4 are absent; character 3 with cp_state 1 is enough to open Dreamland,
    // whose 3 plays then count.
    SetPlayer(0, {{1, 0}, {3, 1}});
    EXPECT_TRUE(proxy->HasAllLeftTimes());
    // Changes through this reference go straight into the stored record, with no fetch between the
    // checks.
    auto& held = *proxy->GetCardGameInfo();
    held.set_dream_data(Dream(0));
    EXPECT_FALSE(proxy->HasAllLeftTimes());
    held.set_exp_data(Mode({}, 1, 0));
    EXPECT_TRUE(proxy->HasAllLeftTimes());
}

TEST_F(CardGameProxyTest, Badges) {
    for (int id : {10033, 300001, 300003, 310001, 320001, 320002, 320003})
        EXPECT_FALSE(proxy->GetRedPoint({id, {}})) << id << " without a record or marks";
    Fetch();
    SetPlayer(0, {});
    // The cases edit the stored record in place; a fetch replaces that record, so no case may
    // fetch while this reference is used.
    auto& state = *proxy->GetCardGameInfo();
    // Cases run in order on one record and their changes add up, while the marks are set anew each
    // time. Once the task case sets a status of 1, 300003 stays in each later list. The character
    // decks light 320001 at 4 and at 6 cards, as only 5 is right, but not when no deck exists.
    struct Case {
        const char* name;
        std::vector<std::int32_t> marks;
        std::function<void()> change;
        std::vector<int> on;  // among 10033, 300001, 300002, 300003, 310001 to 310004, 320001 to 320003
    } cases[] = {
        {"nothing new", {}, [] {}, {}},
        {"the general mark", {-1}, [] {}, {10033}},
        {"a card of character 2", {1206}, [] {}, {10033, 300001, 310002}},
        {"a card of character 1, the feature closed", {1101}, [&] { SetPlayer(-1, {}); }, {300001, 310001}},
        {"a card without a row", {7777}, [&] {
             // The case before closed the feature, so it is opened again here to let 10033 light.
             SetPlayer(0, {});
             // Card 7777 is held by the player but has no table row, so its mark counts as a new
             // card yet lights no character's badge.
             state.set_card_data(ListOf<DHCardData>({Card(7777, 1), Card(1206, 0)}));
         }, {10033, 300001}},
        {"a task to claim", {}, [&] { state.set_task_data(ListOf<TaskData>({Task(1, 2), Task(2, 1)})); }, {300003}},
        {"a deck of 4", {}, [&] { state.set_lymj_cardgroup(ListOf<LYMJEachCardGroup>({Deck(1, {1, 2, 3, 4})})); }, {300003, 320001}},
        {"a deck of 6", {}, [&] { state.set_lymj_cardgroup(ListOf<LYMJEachCardGroup>({Deck(1, {1, 2, 3, 4, 5, 6})})); }, {300003, 320001}},
        {"no decks", {}, [&] { state.set_lymj_cardgroup(ListOf<LYMJEachCardGroup>({})); }, {300003}},
        {"shared decks short", {}, [&] {
             // One card where two are wanted, and three where two are wanted: too few and too many
             // both light the badge.
             state.set_gold_data(Mode({1}, 1, 2));
             state.set_exp_data(Mode({1, 2, 3}, 1, 2));
         }, {300003, 320002, 320003}},
    };
    // Lit badges are gathered in this order, so each expected list must follow it. 300002 is asked
    // as well and is expected to stay off throughout.
    const std::vector<int> ids{10033, 300001, 300002, 300003, 310001, 310002, 310003, 310004, 320001, 320002, 320003};
    for (const Case& c : cases) {
        Marks(c.marks);
        c.change();
        std::vector<int> on;
        for (int id : ids)
            if (proxy->GetRedPoint({id, {}})) on.push_back(id);
        EXPECT_EQ(on, c.on) << c.name;
    }
}

}  // namespace
}  // namespace Norvane
