/*
 * Small free functions build protocol records in memory, and the fixture carries them to the code
 * under test. A test edits the fixture's `state`, calls Fetch so that the test server answers with
 * it and the service asks for it, and then opens a panel with Open. Panels read the service, so a
 * test that needs changed data has to fetch before it opens them. SetUp supplies defaults for the
 * shared decks, the dream counts and the player.
 */
#pragma once
// Test support of the card battle's road screens (main screen, stage lists, stage pop-up, deck
// library, task rewards, healing space): the battle screens' fixture with a stored card-battle
// state served by the test server, the player's characters and diamonds, owned story cards, and
// the toasts shown.
#include "articles/ArticlesFeature.h"
#include "articles/service/ArticleProxy.h"
#include "battle/BattleScreenTestSupport.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/DreamEachData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/LYMJEachCardGroup.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskData.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::battletest {

// Takes the vector by value and moves it into the shared list, so the caller's vector stays usable
// unless it is moved in. T is deduced from a named vector, but a braced list needs it spelled out,
// as in ListOf<SprotoType::TaskData>({...}).
template <class T>
sproto::RecordList<T> ListOf(std::vector<std::shared_ptr<T>> records) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(records));
}
inline sproto::List<std::int32_t> Ints(std::vector<std::int32_t> v) {
    return std::make_shared<std::vector<std::int32_t>>(std::move(v));
}
// The screens' tests use status 0 for an infected card and 1 for a healed one. A card that is
// absent from the server's list has no record at all.
inline std::shared_ptr<SprotoType::DHCardData> CardRecord(int id, int status) {
    auto c = std::make_shared<SprotoType::DHCardData>();
    c->set_id(id);
    c->set_status(status);
    return c;
}
inline std::shared_ptr<SprotoType::DHEachDataDetail> Stage(int id, int checkpoint, int mopup = 0) {
    auto s = std::make_shared<SprotoType::DHEachDataDetail>();
    s->set_id(id);
    s->set_checkpoint(checkpoint);
    s->set_mopup(mopup);
    return s;
}
// An empty deck still sets a list, with no entries, so the field is never left unset. The same
// record type serves both the gold and the exp data.
inline std::shared_ptr<SprotoType::GoldAndEXPEachData> Shared(std::vector<std::int32_t> deck, int dayNum, int dayBuyNum) {
    auto m = std::make_shared<SprotoType::GoldAndEXPEachData>();
    m->set_cardgroup(Ints(std::move(deck)));
    m->set_day_num(dayNum);
    m->set_day_buy_num(dayBuyNum);
    return m;
}
inline std::shared_ptr<SprotoType::LYMJEachCardGroup> ChrDeck(int chr, std::vector<std::int32_t> ids) {
    auto d = std::make_shared<SprotoType::LYMJEachCardGroup>();
    d->set_chr(chr);
    d->set_id_list(Ints(std::move(ids)));
    return d;
}
// Status 0, 1 and 2 bring up state1, state2 and state3 of a reward row; success is the number
// shown in the progress text of a running task.
inline std::shared_ptr<SprotoType::TaskData> Task(int id, int status, int success = 0) {
    auto t = std::make_shared<SprotoType::TaskData>();
    t->set_id(id);
    t->set_status(status);
    t->set_success_num(success);
    return t;
}

// Toasts on screen, oldest first.
inline std::vector<std::string> Toasts() {
    // The result is empty when there is no current MessageTips, and items without a text are
    // skipped. Check that something was shown before taking back() of it.
    std::vector<std::string> texts;
    if (MessageTips* tips = MessageTips::Current())
        for (const auto& item : tips->shown())
            if (item && item->content) texts.push_back(item->content->text());
    return texts;
}

// Base of the road screen tests. It adds the service's record and the player to the battle
// fixture, and derived fixtures extend SetUp and WriteTables by calling these versions first.
class RoadScreensTest : public BattleScreenTest {
protected:
    // The toasts on screen (this folder's), not the pop-up queue's.
    static std::vector<std::string> Toasts() { return battletest::Toasts(); }
    void SetUp() override {
        BattleScreenTest::SetUp();
        CopyShipped(world, "Blueprints/Effects/RedPoint2.json");
        ArticlesFeature::Install();
        // The proxies are torn down and set up again before they are looked up below, so both kept
        // pointers come from the newly initialised manager.
        ProxyManager::Instance()->UnInit();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<CardGameProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        state = std::make_shared<SprotoType::DeepHypnosisData>();
        // Gold starts with 3 for the day and 2 bought, exp with 0 and 0, both with empty decks.
        // Tests replace these before they call Fetch.
        state->set_gold_data(Shared({}, 3, 2));
        state->set_exp_data(Shared({}, 0, 0));
        auto dream = std::make_shared<SprotoType::DreamEachData>();
        dream->set_day_num(1);
        dream->set_day_buy_num(1);
        state->set_dream_data(dream);
        // Needs `player`, so it comes after the lookup above.
        SetPlayer({0, 0, 0, 0}, 500);
    }

    // Adds the constants 5005 to 5010 to the battle tables. An override that leaves out the call
    // to this version loses them.
    void WriteTables() override {
        BattleScreenTest::WriteTables();
        WriteTable("ConstDataTable",
                   R"({"id":5005,"valueInt":50},{"id":5006,"valueInt":60},{"id":5007,"valueInt":80},)"
                   R"({"id":5008,"valueInt":5},{"id":5009,"valueInt":6},{"id":5010,"valueInt":3})");
    }

    // The player's characters 1 to 4 with these cp_state values, and the diamonds.
    void SetPlayer(std::vector<int> cpStates, int diamonds) {
        auto record = std::make_shared<SprotoType::PlayerData>();
        std::vector<std::shared_ptr<SprotoType::CharacterData>> chars;
        for (std::size_t i = 0; i < cpStates.size(); ++i) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            // Ids follow the position and start at 1: cpStates[0] goes to character 1, and a
            // vector of two values gives characters 1 and 2 only.
            c->set_id(static_cast<int>(i) + 1);
            c->set_cp_state(cpStates[i]);
            chars.push_back(c);
        }
        record->set_characters(ListOf(chars));
        record->set_diamond(diamonds);
        player->SetPlayerInfo(record);
    }
    // The player owns these story cards.
    void Own(std::vector<int> articleIds) {
        std::vector<std::shared_ptr<SprotoType::ArticleData>> records;
        for (int id : articleIds) {
            auto a = std::make_shared<SprotoType::ArticleData>();
            a->set_id(id);
            records.push_back(a);
        }
        // Assigned, not appended: a second call replaces the cards owned before.
        ProxyManager::GetProxy<ArticleProxy>()->ArticleData = ListOf(records);
    }
    // Serves `state` and fetches it into the service.
    void Fetch() {
        // The handler holds the record through its own shared pointer. Pointing `state` at another
        // record later has no effect on the answer until Fetch runs again.
        auto served = state;
        server.SetHandler(SprotoType::PGetDeepHypnosisData::Tag,
                          Answer<SprotoType::PGetDeepHypnosisData>(0, [served](auto& rsp) { rsp.set_data(served); }));
        bool done = false;
        proxy->RequestGetCardGameInfo([&] { done = true; });
        // A fatal failure here returns from Fetch only; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(StepUntil([&] { return done; }, 5));
    }
    // The last request of P the server received, or null.
    template <class P>
    std::shared_ptr<typename P::request> LastOf() const {
        std::shared_ptr<typename P::request> last;
        // Runs over all received requests and overwrites the result at each match, so the latest
        // one remains. A record of another type under that tag would give null through the cast.
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) last = std::dynamic_pointer_cast<typename P::request>(r.record);
        return last;
    }
    template <class T>
    T* Open(UILevel level, std::shared_ptr<UIPanelData> data = {}) {
        UIMgr::OpenPanel<T>(level, std::move(data));
        // The panel is looked up after one frame has passed, and callers check the result for null
        // before using it.
        world.StepFrames(1);
        return UIMgr::GetPanel<T>();
    }

    std::shared_ptr<SprotoType::DeepHypnosisData> state;
    // Null until SetUp has run; owned by the proxy manager, not by the fixture.
    PlayerInfoProxy* player = nullptr;
};

}  // namespace Norvane::battletest
