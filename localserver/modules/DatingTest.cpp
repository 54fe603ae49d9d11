// The dating module against the shipped sample data: one booked date per character, and the
// encounter walked from its open chapter through the item-gated scene to the result, which forms
// the couple and unlocks the lover's rings; every date at a place the player can open.
#include "localserver/modules/DatingRules.h"
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PGetClockRings.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr int kAlreadyBooked = 2201;

class DatingModuleTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.failure();
        server.clock().Set(1767000000);  // 29 December 2025
    }

    int CanDate(int chr) {
        PCanDate::request r;
        r.set_chr(chr);
        r.set_event_time(1767100000);
        return AskDirectly<PCanDate>(server, r).result;
    }
    int Book(int chr, int event, std::int64_t time) {
        PDateEvent::request r;
        r.set_chr(chr);
        r.set_event_data_id(event);
        r.set_event_time(time);
        return AskDirectly<PDateEvent>(server, r).result;
    }
    // The character's records by event: (type, state).
    std::map<long long, std::pair<long long, long long>> Dates(int chr) {
        PGetDateEvents::request r;
        r.set_chr(chr);
        std::map<long long, std::pair<long long, long long>> out;
        const auto dates = AskDirectly<PGetDateEvents>(server, r).reply.data();
        for (const auto& e : *dates)
            out[e->event_data_id()] = {e->event_type(), e->event_state()};
        return out;
    }
    std::shared_ptr<EncounterData> Encounter(int chr) {
        const auto encounters = AskDirectly<PGetEncounterData>(server, {}).reply.data();
        for (const auto& e : *encounters)
            if (e->chr() == chr) return e;
        return nullptr;
    }
    // The chapters of character 1's encounter by id: their states.
    std::map<long long, long long> Chapters() {
        std::map<long long, long long> out;
        const auto encounter = Encounter(1);
        for (const auto& c : *encounter->chapter_data()) out[c->id()] = c->state();
        return out;
    }
    int FinishChapterDialogue(int dialogue) {
        PFinishEncounterSPDialog::request r;
        r.set_id(dialogue);
        return AskDirectly<PFinishEncounterSPDialog>(server, r).result;
    }
};

TEST_F(DatingModuleTest, ACharacterHasOneBookedDateAtATimeAndTheCancelTakesOffThatOne) {
    ASSERT_EQ(CanDate(1), 0);
    ASSERT_EQ(Book(1, 101, 1767060000), 0);
    // A second invitation for him is refused at its permission and at its booking.
    EXPECT_EQ(CanDate(1), kAlreadyBooked);
    EXPECT_EQ(Book(1, 103, 1767146400), kAlreadyBooked);
    EXPECT_EQ(Dates(1).count(103), 0u) << "nothing second is kept";
    EXPECT_EQ(CanDate(2), 0) << "another character is free";

    // Played, the date no longer holds the calendar: the next one can be booked.
    server.clock().Set(1767060000);
    PFinishSPDialogs::request walk;
    walk.set_id(5101);
    ASSERT_EQ(AskDirectly<PFinishSPDialogs>(server, walk).result, 0);
    ASSERT_EQ(Dates(1)[101], std::make_pair(5LL, 4LL));
    ASSERT_EQ(Book(1, 103, 1767146400), 0);

    // The cancel names the character: his one booking goes, the played date stays.
    PCancelDateEvent::request cancel;
    cancel.set_chr(1);
    ASSERT_EQ(AskDirectly<PCancelDateEvent>(server, cancel).result, 0);
    EXPECT_EQ(Dates(1)[103], std::make_pair(4LL, 3LL));
    EXPECT_EQ(Dates(1)[101], std::make_pair(5LL, 4LL));
    EXPECT_EQ(CanDate(1), 0);
}

TEST_F(DatingModuleTest, TheEncounterGoesByItsTableRowsAndItsResultFormsTheCouple) {
    // Chapter 102 is open; its dialogue (1, as every chapter of character 1's) completes it and
    // opens 103, one chapter a report.
    for (int chapter = 102; chapter <= 104; ++chapter) {
        ASSERT_EQ(FinishChapterDialogue(1), 0);
        EXPECT_EQ(Chapters()[chapter], 2) << chapter;
        EXPECT_EQ(Chapters()[chapter + 1], 1) << chapter + 1;
    }
    // The scene needs its item (约会邀请函): without it the report is refused and nothing moves.
    const auto letters = server.WithState([](LocalServerState& s) {
        for (const auto& item : *s.items)
            if (item && item->item_id() == 110101) {
                const std::int64_t held = item->count();
                item->set_count(0);
                return held;
            }
        return std::int64_t{0};
    });
    ASSERT_GT(letters, 0);
    EXPECT_NE(FinishChapterDialogue(1), 0);
    EXPECT_EQ(Chapters()[105], 1);
    server.WithState([letters](LocalServerState& s) {
        for (const auto& item : *s.items)
            if (item && item->item_id() == 110101) item->set_count(static_cast<std::int32_t>(letters));
    });
    ASSERT_EQ(FinishChapterDialogue(1), 0);
    EXPECT_EQ(Chapters()[105], 2);
    EXPECT_EQ(Chapters()[106], 1);
    EXPECT_EQ(Encounter(1)->cp_time(), 0) << "not formed before the result";

    server.clock().Set(1767100000);
    ASSERT_EQ(FinishChapterDialogue(1), 0);
    EXPECT_EQ(Chapters()[106], 2);
    EXPECT_EQ(Encounter(1)->state(), 3);
    EXPECT_EQ(Encounter(1)->cp_time(), 1767100000) << "the result's date";
    // A replay changes nothing, the date stays the first one.
    server.clock().Set(1767200000);
    ASSERT_EQ(FinishChapterDialogue(1), 0);
    EXPECT_EQ(Encounter(1)->cp_time(), 1767100000);

    // Character 2 is no lover yet: the result of his encounter makes him one.
    const auto cpState = [this](int chr) {
        return server.WithState([chr](LocalServerState& s) {
            for (const auto& c : *s.player->characters())
                if (c && c->id() == chr) return static_cast<long long>(c->cp_state());
            return -1LL;
        });
    };
    ASSERT_EQ(cpState(2), 0);
    for (int report = 0; report < 6; ++report) ASSERT_EQ(FinishChapterDialogue(4002), 0) << report;
    EXPECT_EQ(Encounter(2)->state(), 3);
    EXPECT_EQ(cpState(2), 1);
}

TEST_F(DatingModuleTest, ThePushedChatThatProposesTheBookshopBooksItForTomorrowAtTen) {
    // 29 December 2025, 12:40 in the zone: the late-night chat of character 1 is read.
    server.clock().Set(1767000000 - 5 * 3600 + 1200);
    const std::int64_t tomorrowAtTen = 1767060000;  // 30 December 10:00
    PFinishDialogs::request chat;
    chat.set_id(1005);
    chat.set_uuid(10051);
    chat.set_data("0");
    ASSERT_EQ(AskDirectly<PFinishDialogs>(server, chat).result, 0);
    ASSERT_EQ(Dates(1)[107], std::make_pair(4LL, 1LL));
    std::int64_t booked = 0;
    {
        PGetDateEvents::request r;
        r.set_chr(1);
        const auto dates = AskDirectly<PGetDateEvents>(server, r).reply.data();
        for (const auto& e : *dates)
            if (e->event_data_id() == 107) booked = e->event_time();
    }
    EXPECT_EQ(booked, tomorrowAtTen);
    ASSERT_EQ(AskDirectly<PFinishDialogs>(server, chat).result, 0);
    EXPECT_EQ(Dates(1).size(), 2u) << "read again, it books nothing more";

    // At ten the bookshop plays the date, whose end keeps it for the gallery.
    server.clock().Set(tomorrowAtTen);
    PEnterMainMapScene::request bookshop;
    bookshop.set_id(1008);
    bookshop.set_chr(-1);
    const auto entry = AskDirectly<PEnterMainMapScene>(server, bookshop).reply.data();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->effect_id(), 5107);
    PFinishSPDialogs::request date;
    date.set_id(5107);
    ASSERT_EQ(AskDirectly<PFinishSPDialogs>(server, date).result, 0);
    EXPECT_EQ(Dates(1)[107], std::make_pair(5LL, 4LL));
}

// The rings the login fetch answers.
std::set<int> UnlockedRings(LocalGameServer& server) {
    const auto rings = AskDirectly<PGetClockRings>(server, {}).reply.rings();
    return rings ? std::set<int>(rings->begin(), rings->end()) : std::set<int>{};
}

// The rule that plays an encounter's chapter, run by name as the server runs a request.
int FinishEncounterChapterByName(LocalGameServer& server, int dialogue) {
    PFinishEncounterSPDialog::request report;
    report.set_id(dialogue);
    int result = -1;
    server.WithState([&](LocalServerState& state) {
        LocalServerCall call(server, state, -1, PFinishEncounterSPDialog::Tag);
        DatingRules::FinishEncounterChapter(report, call);
        result = call.result();
    });
    return result;
}

TEST(DatingRulesTest, TheCouplesResultUnlocksTheLoversRingsOnceAndTheyAreKept) {
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-dating-rings"};
    const LocalGameServer::Options options{std::string(NORVANE_CONTENT_DIR) + "/Server",
                                           (folder.path() / LocalServerStore::kFileName).string()};
    const std::set<int> sample{1001, 1002, 2001};
    {
        LocalGameServer server{options};
        ASSERT_TRUE(server.Start()) << server.failure();
        ASSERT_EQ(UnlockedRings(server), sample);
        // Character 2's encounter: its chapters, the scene, then the result that forms the couple.
        for (int report = 0; report < 5; ++report) {
            ASSERT_EQ(FinishEncounterChapterByName(server, 4002), 0) << report;
            EXPECT_EQ(UnlockedRings(server), sample) << "nothing before the result, report " << report;
        }
        ASSERT_EQ(FinishEncounterChapterByName(server, 4002), 0);
        EXPECT_EQ(UnlockedRings(server), (std::set<int>{1001, 1002, 2001, 2005, 2006})) << "his two lover rings, no one else's";
        ASSERT_EQ(FinishEncounterChapterByName(server, 4002), 0);
        EXPECT_EQ(AskDirectly<PGetClockRings>(server, {}).reply.rings()->size(), 5u) << "a replay adds nothing";
    }
    LocalGameServer again{options};
    ASSERT_TRUE(again.Start()) << again.failure();
    EXPECT_EQ(UnlockedRings(again), (std::set<int>{1001, 1002, 2001, 2005, 2006})) << "kept for the next run";
}

// A date is played at its place, so a date at a place the player cannot open can never be kept:
// every place of the DateEvent table is open, or gated by a level the goal board reaches.
TEST(DatingContentTest, EveryDateIsAtAPlaceThePlayersLevelOpens) {
    const auto rows = [](const char* table) {
        return nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/" + table + ".json"))
            .at("TableData");
    };
    int topLevel = 0;  // the goal board's last level
    for (const auto& level : rows("TaskLevelTable")) topLevel = std::max(topLevel, level.at("level").get<int>());
    ASSERT_GT(topLevel, 0);
    std::map<int, nlohmann::json> places;
    for (const auto& place : rows("MainMapTable")) places[place.at("id").get<int>()] = place;
    int dates = 0;
    for (const auto& date : rows("DateEventTable")) {
        ++dates;
        const int id = date.at("id").get<int>();
        const auto place = places.find(date.at("pos").get<int>());
        ASSERT_NE(place, places.end()) << "date " << id << " is at no place of the map";
        const bool gated = place->second.at("open").get<int>() != -1;
        EXPECT_FALSE(gated && place->second.at("value").get<int>() > topLevel)
            << "date " << id << " is at " << place->second.at("name").get<std::string>() << ", which opens at level "
            << place->second.at("value").get<int>() << " of at most " << topLevel;
    }
    EXPECT_GT(dates, 0);
}

}  // namespace
}  // namespace Norvane
