#pragma once
// Shared pieces of the spring festival's screen tests: the event features against the
// fault-injecting server with the festival installed, its tables, records and replies.
#include "events/EventsTestSupport.h"
#include "festivals/FestivalsFeature.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskData.h"
#include "protocol/SprotoType/PGetActivityTopUpData.h"
#include "protocol/SprotoType/PUpdateActivityData.h"
#include "protocol/SprotoType/PUpdateActivityNewYearData.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "ui/dialogs/PopWndManager.h"

#include <algorithm>

namespace Norvane::springtest {

using namespace SprotoType;

inline std::shared_ptr<ActivityNewYearStageData> Stage(int id, int state, std::vector<int32_t> cards = {}) {
    auto s = std::make_shared<ActivityNewYearStageData>();
    s->set_id(id);
    s->set_state(state);
    s->set_open_data(std::make_shared<std::vector<int32_t>>(std::move(cards)));
    return s;
}

inline std::shared_ptr<ActivityNewYearTaskData> Task(int id, int state) {
    auto t = std::make_shared<ActivityNewYearTaskData>();
    t->set_id(id);
    t->set_state(state);
    return t;
}

inline std::shared_ptr<TopUpActivityData> Pack(int id, int left, int totalLeft) {
    auto p = std::make_shared<TopUpActivityData>();
    p->set_id(id);
    p->set_left_times(left);
    p->set_total_left_times(totalLeft);
    return p;
}

class SpringTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        Table("DocTable",
              "{\"id\":141,\"content\":\"一\"},{\"id\":142,\"content\":\"二\"},{\"id\":143,\"content\":\"三\"},{\"id\":340,\"content\":\"烟花不足\"},{\"id\":341,\"content\":\"未解锁\"},{\"id\":342,\"content\":\"已完成\"},"
              "{\"id\":343,\"content\":\"先完成第{0}关\"},{\"id\":344,\"content\":\"活动结束\"},"
              "{\"id\":20116,\"content\":\"猫说\"},{\"id\":20118,\"content\":\"下一关\"},"
              "{\"id\":20119,\"content\":\"最后一关\"},{\"id\":20120,\"content\":\"全部完成\"}");
        Table("ActivityTable", "{\"id\":17001,\"type\":17,\"effectValue\":\"{\\\"apLim\\\":10,\\\"apRecoverNum\\\":1,"
                               "\\\"apPurchaseCost\\\":50,\\\"apPurchaseNum\\\":5}\"}");
        std::string stages;
        for (int id = 1; id <= 7; ++id)
            stages += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"sort\":" + std::to_string(id) +
                      ",\"num\":3,\"icon\":" + (id == 5 ? "0" : "1") + "}";
        Table("ActivityNewyearMonsterTable", stages);
        Table("RechargeTable", "{\"id\":1,\"name\":\"免费\",\"price\":0,\"extraData\":1},"
                               "{\"id\":2,\"name\":\"付费\",\"price\":6,\"totalLimit\":3}");
        MoreTables();
    }
    virtual void MoreTables() {}
    void BeforeInit() override { FestivalsFeature::Install(); }
    void SetUp() override {
        EventsTest::SetUp();
        ServeTasks({}, {});
        ServePacks({});
        // The login fetch stores a festival record, which later pushes merge into.
        Serve<PGetActivityNewYearData>([](PGetActivityNewYearData::response& r) {
            r.set_data(std::make_shared<ActivityNewYearData>());
        });
        Login();
    }
    // The server pushes the festival record; the client merges it.
    void Push(std::shared_ptr<ActivityNewYearData> data) {
        auto push = std::make_shared<PUpdateActivityNewYearData::request>();
        push->set_data(std::move(data));
        PushRecord(PUpdateActivityNewYearData::Tag, push, GameSystemEvents::OnSpringGoodsDataUpdate);
        ASSERT_TRUE(Settled());
    }
    void ServeTasks(std::vector<std::shared_ptr<ActivityNewYearTaskData>> tasks, std::vector<std::vector<int32_t>> types) {
        Serve<PGetActivityNewYearTaskData>([tasks, types](PGetActivityNewYearTaskData::response& r) {
            auto map = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityNewYearTaskData>>>();
            for (const auto& t : tasks) (*map)[t->id()] = t;
            r.set_data(map);
            auto ids = std::make_shared<ActivityNewYearTypeTaskData>();
            auto list = [&](std::size_t i) {
                return std::make_shared<std::vector<int32_t>>(i < types.size() ? types[i] : std::vector<int32_t>{});
            };
            ids->set_type_1(list(0));
            ids->set_type_2(list(1));
            ids->set_type_3(list(2));
            ids->set_type_4(list(3));
            ids->set_type_5(list(4));
            r.set_type_task_ids(ids);
        });
    }
    void ServePacks(std::vector<std::shared_ptr<TopUpActivityData>> packs) {
        Serve<PGetActivityTopUpData>([packs](PGetActivityTopUpData::response& r) { r.set_data(eventstest::List(packs)); });
    }
    void PushEvents(std::vector<std::shared_ptr<ActivityData>> list) {
        auto push = std::make_shared<PUpdateActivityData::request>();
        push->set_data(eventstest::List(std::move(list)));
        PushRecord(PUpdateActivityData::Tag, push, GameSystemEvents::OnActivitiesUpdate);
        world.StepFrames(1);
    }
    // The toasts on show once the pop-up queue has had its turn.
    int Count(const std::string& toast) {
        PopWndManager::Instance()->PausePop(false);
        world.Step(0.3);
        PopWndManager::Instance()->PausePop(true);
        const auto t = accounttest::Toasts();
        return static_cast<int>(std::count(t.begin(), t.end(), toast));
    }
};

}  // namespace Norvane::springtest
