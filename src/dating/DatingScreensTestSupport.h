#pragma once
// Test support of the sweetheart page and the calendar: the date player's world with the two
// screens' templates, date marks, the day texts' Doc rows, a server clock set to a chosen
// server-calendar time and the character's records put straight into the shared service.
#include "dating/DatingTestSupport.h"

#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "protocol/SprotoType/DateEventData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"

namespace Norvane::datetest {

// Unix seconds of a server-calendar (UTC+8) time.
inline std::int64_t ServerSeconds(int y, int m, int d, int h = 0) {
    return TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(y, m, d, h));
}

inline std::shared_ptr<SprotoType::DateEventData> DateRecord(int id, std::int64_t time, int type, int state = 0,
                                                             int dataId = 0, int chr = 1) {
    auto r = std::make_shared<SprotoType::DateEventData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_event_time(time);
    r->set_event_state(state);
    r->set_event_type(type);
    r->set_event_data_id(dataId);
    return r;
}

class DatingScreensTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        CopyShipped("Blueprints/UI/SweetiePanel.json");
        CopyShipped("Blueprints/UI/DateCalenderPanel.json");
        WriteTable("DateMarkTable",
                   R"({"id":101,"type":1,"chr":1,"desc":"{0}年{1}月{2}日 相识","num":1},)"
                   R"({"id":104,"type":4,"chr":1,"desc":"{0}/{1}/{2} 周{3} {4}点 在{5}","num":5},)"
                   R"({"id":105,"type":5,"chr":1,"desc":"{1}月{2}日 约会过","num":6},)"
                   R"({"id":106,"type":6,"chr":1,"desc":"礼物","num":7},)"
                   R"({"id":108,"type":8,"chr":1,"desc":"特别","num":4},)"
                   R"({"id":109,"type":8,"chr":1,"desc":"特别的一天","num":9},)"
                   R"({"id":111,"type":11,"chr":1,"desc":"其他","num":3},)"
                   R"({"id":201,"type":1,"chr":2,"desc":"别人的","num":1})");
        WriteTable("DocTable", R"({"id":1511,"content":"未来"},{"id":1512,"content":"无事"},)"
                               R"({"id":1513,"content":"冷却中"},{"id":1514,"content":"{0}-{1}-{2} 第{3}天"})");
        WriteTable("DateEventTable", Event(103, 9, 11, 1, "14", 1, "散步"));
        WriteTable("ConstDataTable", R"({"id":94,"type":1,"valueInt":1},{"id":95,"type":1,"valueInt":500},)"
                                     R"({"id":7008,"type":1,"valueInt":9})");
        SetNow(2027, 3, 10, 12);
        // Toasts by Doc id read the Doc table, as the program's wiring has them.
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
    }

    void SetNow(int y, int m, int d, int h) {
        TimeManager::SetServerTime(ServerSeconds(y, m, d, h), Engine::Time::realtimeSinceStartup());
    }
    void SetRecords(CommonDateEvents::DateEventList records) { common->chrDateEvents[kChr] = std::move(records); }
    void SetDateCd(std::int64_t cd) {
        player->GetCharacterInfoById(kChr)->set_date_cd(cd);
    }
    std::vector<std::string> Toasts() {
        world.Step(0.2);
        std::vector<std::string> out;
        if (MessageTips* tips = MessageTips::Current())
            for (const auto& t : tips->shown())
                if (t && t->content) out.push_back(t->content->text());
        return out;
    }
    // Pumps with game time held until the server has `n` requests of that tag.
    bool Received(int tag, std::size_t n) {
        return PumpUntil([&] { return CountOf(tag) >= n; });
    }
    std::size_t CountOf(int tag) const {
        std::size_t n = 0;
        for (const auto& r : server.Received()) n += r.tag == tag;
        return n;
    }
    static bool Shown(Engine::GameObject* object) { return object && object->activeInHierarchy(); }
};

}  // namespace Norvane::datetest
