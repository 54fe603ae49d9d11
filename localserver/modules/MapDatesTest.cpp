// A booked date as the local server keeps it on the city map, against the shipped sample data:
// the map names the next date's place and time, entering that place (or one of its sub-places,
// for a date at a place that holds them) answers with the date's dialogue from its booked hour
// on, and the dialogue finished then keeps the date: played, with its replay open, gone from the
// map.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"

#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Norvane {
namespace {

using namespace SprotoType;

class MapDatesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    void Book(int event, std::int64_t time) {
        PDateEvent::request r;
        r.set_chr(1);
        r.set_event_data_id(event);
        r.set_event_time(time);
        ASSERT_EQ(AskDirectly<PDateEvent>(server, r).result, 0);
    }
    // The map's date: its place and time.
    std::pair<int, std::int64_t> MapDate() {
        const auto date = AskDirectly<PGetMainMapData>(server, {}).reply.data()->date_data();
        return {date->date_scene_id(), date->date_dt()};
    }
    // The entry of a place: its effect and dialogue.
    std::pair<int, int> Entry(int place) {
        PEnterMainMapScene::request r;
        r.set_id(place);
        r.set_chr(-1);
        const auto entry = AskDirectly<PEnterMainMapScene>(server, r).reply.data();
        return {entry->effect_type(), entry->effect_id()};
    }
    std::shared_ptr<DateEventData> DateOf(int event) {
        PGetDateEvents::request r;
        r.set_chr(1);
        const auto dates = AskDirectly<PGetDateEvents>(server, r).reply.data();
        for (const auto& e : *dates)
            if (e->event_data_id() == event) return e;
        return nullptr;
    }
};

TEST_F(MapDatesTest, TheNextDateIsOnTheMapItsPlacePlaysItAtItsHourAndTheFinishedDialogueKeepsIt) {
    // 29 December 2025, evening: the calendar books an hour of tomorrow. The sample has no date booked.
    server.clock().Set(1767000000);
    EXPECT_EQ(MapDate().first, -1);
    Book(101, 1767060000);
    EXPECT_EQ(MapDate(), std::make_pair(1005, std::int64_t{1767060000})) << "the map names it before its time";

    // Before its hour the park plays as any place, and its dialogue played elsewhere keeps nothing.
    EXPECT_EQ(Entry(1005).first, 0);
    PFinishSPDialogs::request walk;
    walk.set_id(5101);
    ASSERT_EQ(AskDirectly<PFinishSPDialogs>(server, walk).result, 0);
    EXPECT_EQ(DateOf(101)->event_state(), 1) << "still booked";

    server.clock().Set(1767060000);
    EXPECT_EQ(Entry(1005), std::make_pair(2, 5101)) << "at its hour the park plays the walk";
    EXPECT_EQ(Entry(1001).first, 0) << "a place without a date: the sample entry";
    ASSERT_EQ(AskDirectly<PFinishSPDialogs>(server, walk).result, 0);
    const auto kept = DateOf(101);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->event_type(), 5) << "a date";
    EXPECT_EQ(kept->event_state(), 4) << "its replay open";
    EXPECT_EQ(Entry(1005).first, 0) << "kept once";
    EXPECT_EQ(MapDate().first, -1) << "nothing else is booked";

    // A date whose hour went by unplayed waits at its place, and at the sub-places of a place
    // that holds them, until it is played.
    Book(105, 1799999999);
    EXPECT_EQ(MapDate(), std::make_pair(1006, std::int64_t{1799999999}));
    server.clock().Set(1800100000);
    EXPECT_EQ(Entry(1008), std::make_pair(2, 5105)) << "the bookshop is on the street of the stroll";
    EXPECT_EQ(Entry(1005).first, 0) << "the park is not on the street";

    // A cancel takes the booking off the map.
    PCancelDateEvent::request cancel;
    cancel.set_chr(1);
    ASSERT_EQ(AskDirectly<PCancelDateEvent>(server, cancel).result, 0);
    EXPECT_EQ(MapDate().first, -1);
    EXPECT_EQ(Entry(1008).first, 0);
    EXPECT_EQ(DateOf(101)->event_state(), 4) << "a kept date stays kept";
}

}  // namespace
}  // namespace Norvane
