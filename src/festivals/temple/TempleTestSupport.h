#pragma once
// Shared pieces of the temple fair's screen tests: the player, navigation, event and festival
// features against the fault-injecting game server, the fair's tables written into the test
// world, a temple record and the way to hand it to the client (the record push).
#include "events/DailyRewardsTestSupport.h"
#include "festivals/FestivalsFeature.h"
#include "story/StoryFeature.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/PUpdateActivityTempleData.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvane::templetest {

// A record with three tries at one per answer and the given riddles (id, state).
inline std::shared_ptr<SprotoType::ActivityTempleData> Record(std::vector<std::pair<int, int>> riddles = {{1, 0}, {2, 0}, {3, 0}},
                                                              int group = 1) {
    auto d = std::make_shared<SprotoType::ActivityTempleData>();
    d->set_activity_id(11001);
    d->set_first_spds_id(-1);
    d->set_riddle_group(group);
    d->set_riddle_count(3);
    d->set_riddle_consume(1);
    d->set_riddle_refresh_consume(20);
    d->set_is_free_refresh_riddle(0);
    d->set_is_free_lottery(0);
    d->set_lottery_consume(50);
    d->set_lottery_num(10);
    d->set_insurance_times(0);
    d->set_left_insurance_times(5);
    d->set_insurance_reward(100);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ActivityRiddleData>>>();
    for (auto [id, state] : riddles) {
        auto r = std::make_shared<SprotoType::ActivityRiddleData>();
        r->set_id(id);
        r->set_state(state);
        list->push_back(r);
    }
    d->set_riddle_data(list);
    return d;
}

class TempleTest : public eventstest::DailyRewardsTest {
protected:
    void WriteRewardTables() override {
        // Words 1 (A) and 2 (B) answer riddle 1; 3 to 8 are its decoys.
        Table("ActivityTempleRiddleWordTable",
              R"({"id":1,"word":"A"},{"id":2,"word":"B"},{"id":3,"word":"c"},{"id":4,"word":"d"},{"id":5,"word":"e"},)"
              R"({"id":6,"word":"f"},{"id":7,"word":"g"},{"id":8,"word":"h"})");
        Table("ActivityTempleRiddleQATable",
              R"({"id":1,"question":"q1","num_answer":2,"answer_1":1,"answer_2":2,"num_wrong":6,"wrong_1":3,"wrong_2":4,)"
              R"("wrong_3":5,"wrong_4":6,"wrong_5":7,"wrong_6":8},)"
              R"({"id":2,"question":"q2","num_answer":1,"answer_1":3,"num_wrong":1,"wrong_1":4},)"
              R"({"id":3,"question":"q3","num_answer":1,"answer_1":5,"num_wrong":1,"wrong_1":6})");
        Table("DocTable", R"({"id":324,"content":"钻石不足"},{"id":1754,"content":"奖励说明"},{"id":1759,"content":"点击灯笼猜灯谜"})");
        Table("RewardTable", R"({"id":100,"itemList":"1&50;2&1000"})");
        TempleTables();
    }
    void BeforeInit() override {
        StoryFeature::Install();
        FestivalsFeature::Install();
    }
    // The screen's own tables.
    virtual void TempleTables() {}

    // Hands the record to the client as the server's push does.
    void Give(std::shared_ptr<SprotoType::ActivityTempleData> record) {
        auto push = std::make_shared<SprotoType::PUpdateActivityTempleData::request>();
        push->set_data(std::move(record));
        PushRecord(SprotoType::PUpdateActivityTempleData::Tag, push, GameSystemEvents::OnTempleDataUpdate);
    }
    SprotoType::ActivityTempleData* Held() { return events->GetTempleData().get(); }
    template <class T>
    T* OpenScreen(UILevel level = UILevel::Level2, UIDataPtr data = {}) {
        UIMgr::OpenPanel<T>(level, std::move(data));
        world.StepFrames(1);
        return UIMgr::GetPanel<T>();
    }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

}  // namespace Norvane::templetest
