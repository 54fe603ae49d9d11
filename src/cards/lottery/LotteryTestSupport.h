/*
 * Prepares a card test world in which the lottery runs against a fake server and a known clock.
 * SetUp writes the table rows and sets the server time, so tests can state times as offsets from
 * kNow. Open puts a record straight into the client and opens the screen on it, loading the scene
 * first if there is no screen yet; Push sends a record through the server instead and waits for
 * it. Replied and LastSent look the other way, at what the client has sent.
 */
#pragma once
// Shared pieces of the lottery tests: the card test world with the lottery's tables (tags 11 to
// 16 of two types, the precision rows 7200 / 14400 / 28800 s), texts and constants, the scene
// "Pumping card" with its effects, the server's answers and pushes of the lottery record.
#include "cards/CardsTestSupport.h"

#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/LotteryPanel.h"

#include "core/time/TimeManager.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/PUpdateCardLotteryData.h"
#include "testkit/Answer.h"
#include "ui/panels/UIMgr.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Norvane::lotterytest {

using testkit::FakeGameServer;
using Record = std::shared_ptr<SprotoType::CardLotteryData>;

using testkit::Answer;

// A lottery record in a state, offering tags 11 to 16.
inline Record MakeRecord(int state, int refreshLeft = 2) {
    auto r = std::make_shared<SprotoType::CardLotteryData>();
    r->set_state(state);
    r->set_tag1(11);
    r->set_tag2(12);
    r->set_tag3(13);
    r->set_tag4(14);
    r->set_tag5(15);
    r->set_tag6(16);
    r->set_left_refresh_count(refreshLeft);
    return r;
}

class LotteryTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        cardstest::CardsTest::SetUp();
        errorRows[7] = ErrorCodeRow{};
        // Tags 11, 12 and 15 are of type 1 and tags 13, 14 and 16 of type 2, so the six tags of
        // MakeRecord cover both types three times each.
        WriteTable("CardLotteryTagTable", R"({"id":11,"name":"雨夜","type":1},{"id":12,"name":"初见","type":1},
            {"id":13,"name":"古城","type":2},{"id":14,"name":"长街","type":2},{"id":15,"name":"山顶","type":1},
            {"id":16,"name":"誓言","type":2})");
        WriteTable("CardLotteryTagTypeTable", R"({"id":1,"typeName":"场景"},{"id":2,"typeName":"地点"})");
        // The precision is in tenths of a percent: the dial divides by ten and drops the rest, so
        // 655 is shown as 65%.
        WriteTable("CardLotteryTimeTable", R"({"id":1,"time":7200,"precision":500},{"id":2,"time":14400,"precision":655},
            {"id":3,"time":28800,"precision":800})");
        WriteTable("CardLotteryRewardTable", R"({"id":1,"cardID":3101},{"id":2,"cardID":3103})");
        WriteTable("ConstDataTable", R"({"id":1203,"type":1,"valueInt":1000},{"id":1204,"type":1,"valueInt":2000},
            {"id":6003,"type":1,"valueInt":50},{"id":6005,"type":1,"valueInt":999401},{"id":6006,"type":1,"valueInt":999501},
            {"id":6007,"type":1,"valueInt":999601},{"id":6009,"type":1,"valueInt":20},{"id":6011,"type":1,"valueInt":1},
            {"id":6012,"type":1,"valueInt":2},{"id":6013,"type":1,"valueInt":3})");
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},
            {"id":2011,"content":"买芯片{0}"},{"id":2012,"content":"买加速{0}"},{"id":2013,"content":"买强化{0}"},
            {"id":2014,"content":"事件{0}"},{"id":2015,"content":"刷新{0}剩{1}"},{"id":2016,"content":"用强化"},
            {"id":2017,"content":"有强化{0}"},{"id":2018,"content":"用加速"},{"id":2019,"content":"有加速{0}"},
            {"id":2020,"content":"钻石{0}"},{"id":2021,"content":"价格{0}"},{"id":2022,"content":"至少一个词条"},
            {"id":2024,"content":"最多三个词条"},{"id":2032,"content":"限时"},{"id":2033,"content":"普通"},
            {"id":2034,"content":"UP"},{"id":6514,"content":"说明"},{"id":6515,"content":"说明正文"})");
        WriteTable("ItemTable", R"({"id":999401,"name":"芯片","type":4,"icon":900,"rare":1},
            {"id":999501,"name":"强化剂","type":4,"icon":900,"rare":1},{"id":999601,"name":"加速器","type":4,"icon":900,"rare":1},
            {"id":100,"name":"金币","type":4,"icon":900,"rare":1},{"id":700,"name":"杂物","type":4,"icon":900},
            {"id":501,"name":"经验书","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":100,"visible":true},
            {"id":502,"name":"小经验书","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":40,"visible":true},
            {"id":503,"name":"星辰","type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":73101,"name":"初遇","type":1,"subtype":1,"effect_1":3101,"rare":2,"icon":900},
            {"id":73103,"name":"约定","type":1,"subtype":1,"effect_1":3103,"rare":3,"icon":900})");
        // Ties kNow to the present moment of the engine's clock. The server time moves on from
        // there as frames are stepped, so a test that needs exactly kNow later on has to set it
        // again.
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    }

    static constexpr std::int64_t kNow = 1500;

    // The scene with its screen and controller, loaded as the entries load it.
    LotteryPanel* LoadScene() {
        namespace fs = std::filesystem;
        // Copies the scene and its effects from the shipped content into the world's own content
        // folder. Calling rfind with position 0 can match only at the start of the name, so this
        // is a prefix test. Existing copies are overwritten, which lets a repeated load in the
        // same folder succeed.
        for (const char* dir : {"Scenes", "Blueprints/Effects"}) {
            for (const auto& entry : fs::directory_iterator(fs::path(NORVANE_CONTENT_DIR) / dir)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("Pumping card", 0) != 0 && name.rfind("Effect_CardLottery", 0) != 0) continue;
                const fs::path to = fs::path(world.contentPath()) / dir / name;
                fs::create_directories(to.parent_path());
                fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
            }
        }
        Engine::SceneManager::LoadScene(LotteryPanel::kScene, Engine::LoadSceneMode::Additive);
        // The frames run before the instance is asked for. The result may be null, which Open
        // passes on to its caller.
        world.StepFrames(2);
        return LotteryPanel::Instance();
    }
    // The record stored as the fetch stores it, then the screen opened on it.
    LotteryPanel* Open(const Record& record) {
        // The record is stored before the scene is loaded or the panel opened, so the screen finds
        // it from its first moment. A screen that already exists is used again instead of loading
        // the scene a second time.
        common->_CardLotteryData = record;
        LotteryPanel* panel = LotteryPanel::Instance() ? LotteryPanel::Instance() : LoadScene();
        if (!panel) return nullptr;
        panel->OpenPanel({});
        world.StepFrames(2);
        return panel;
    }
    // The server pushes the record; pumps until the client stored it.
    bool Push(const Record& record) {
        // Arrival is judged by the state and the refresh count alone. A record that differs from
        // the stored one only in its tags meets the condition at once, so a test that waits for
        // new tags should change one of those two values as well.
        auto push = std::make_shared<SprotoType::PUpdateCardLotteryData::request>();
        push->set_data(record);
        server.Push(Protocol::PUpdateCardLotteryData::Tag, push);
        return PumpUntil([&] { return common->_CardLotteryData && common->_CardLotteryData->state() == record->state() &&
                                      common->_CardLotteryData->left_refresh_count() == record->left_refresh_count(); });
    }
    // Waits until at least `count` messages with this tag are listed as sent and no request is
    // still pending.
    bool Replied(int tag, std::size_t count = 1) {
        return PumpUntil([&] { return Sent(tag).size() >= count && NetSender::PendingCount() == 0; }) &&
               PumpUntil([] { return NetSender::PendingCount() == 0; });
    }
    template <class Req>
    std::shared_ptr<Req> LastSent(int tag) {
        // Null when nothing with this tag was sent, and also when the last message is not a Req,
        // since the cast is checked at run time.
        auto sent = Sent(tag);
        return sent.empty() ? nullptr : std::dynamic_pointer_cast<Req>(sent.back().record);
    }
    // A null part counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

}  // namespace Norvane::lotterytest
