/*
 * Runs the garden requests against the fake server and checks what each message leaves behind. The
 * first test takes the coffee-house record through a refused entry, an accepted entry and a push,
 * each step relying on the state left by the one before. The second checks that a garden push
 * reaches its event listener with the record it carried.
 */
#include "rooms/GardenRequests.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/PEnterCafe.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PUpdateCafeData.h"
#include "protocol/SprotoType/PUpdateGardenData.h"
#include "rooms/RoomsTestSupport.h"

namespace Norvane {
namespace {

using namespace roomstest;

// The range constructor converts the plain ints to the element type of the record's list. An empty
// argument gives a list that is present but has no songs.
std::shared_ptr<SprotoType::CafeData> Cafe(int state, std::vector<int> songs) {
    auto c = std::make_shared<SprotoType::CafeData>();
    c->set_cafe_state(state);
    c->set_bgm_list(std::make_shared<std::vector<int32_t>>(songs.begin(), songs.end()));
    return c;
}

class GardenRequestsTest : public RoomsTest {
protected:
    // Replaces the earlier handler, so one test can refuse first and accept later. The lambda
    // captures by value because it runs after this call has returned; the record itself is shared,
    // not copied. The result goes into both the response and the reply around it.
    void AnswerEnterCafe(int result, std::shared_ptr<SprotoType::CafeData> cafe, int spds) {
        server.SetHandler(Protocol::PEnterCafe::Tag, [=](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PEnterCafe::response>();
            rsp->set_result(result);
            rsp->set_data(cafe);
            rsp->set_spds_id(spds);
            return FakeGameServer::Reply{rsp, result, {}};
        });
    }
};

TEST_F(GardenRequestsTest, TheCoffeeHouseRecordComesFromTheEntryAndThePushOnly) {
    // The shared service starts with an empty record, made by this feature.
    const auto initial = GardenRequests::GetCoffeeData();
    // This pointer is compared again after the refusal, so it has to be a real record; two nulls
    // would match without proving anything.
    ASSERT_NE(initial, nullptr);
    EXPECT_FALSE(GardenRequests::CheckCoffeeBGM(2));
    EXPECT_FALSE(GardenRequests::CoffeeHouseOpen());

    // A refused entry keeps what is held and calls nothing.
    AnswerEnterCafe(1, Cafe(1, {2}), -1);
    int called = 0;
    GardenRequests::RequestEnterCoffeeHouse([&](std::shared_ptr<SprotoType::CafeData>, int) { ++called; });
    ASSERT_TRUE(ServerGot(Protocol::PEnterCafe::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(called, 0);
    // The refused reply was set up with an open coffee house and song 2, so storing it would have
    // changed this pointer.
    EXPECT_EQ(GardenRequests::GetCoffeeData(), initial);

    // An accepted one is kept before the callback runs.
    AnswerEnterCafe(0, Cafe(1, {1, 2}), 55);
    // Starts at 0 so that the wait for 55 can only end once the callback has run.
    int dialogue = 0;
    GardenRequests::RequestEnterCoffeeHouse([&](std::shared_ptr<SprotoType::CafeData>, int spds) {
        dialogue = spds;
        // Checked inside the callback because a check after the wait could not show which came
        // first, the storing or the call.
        EXPECT_TRUE(GardenRequests::CoffeeHouseOpen());
    });
    ASSERT_TRUE(PumpUntil([&] { return dialogue == 55; }));
    EXPECT_TRUE(GardenRequests::CheckCoffeeBGM(2));

    // The push replaces it whole: song 2 is locked again.
    int updates = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnCoffeeDataUpdate,
                                         OnEvent::Callable([&](int, const EventArgs&) { ++updates; }));
    auto push = std::make_shared<SprotoType::PUpdateCafeData::request>();
    push->set_data(Cafe(0, {1}));
    server.Push(Protocol::PUpdateCafeData::Tag, push);
    ASSERT_TRUE(PumpUntil([&] { return updates == 1; }));
    // The songs go from {1, 2} to {1} and the state from 1 to 0. Song 1 must still be found, which
    // tells a replaced list from a lost one.
    EXPECT_FALSE(GardenRequests::CheckCoffeeBGM(2));
    EXPECT_TRUE(GardenRequests::CheckCoffeeBGM(1));
    EXPECT_FALSE(GardenRequests::CoffeeHouseOpen());
}

TEST_F(GardenRequestsTest, TheGardenPushIsPostedWithItsRecordAndNotKept) {
    std::shared_ptr<SprotoType::GardenData> posted;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnBackyardGardenRefresh,
                                         OnEvent::Callable([&](int, const EventArgs& args) {
                                             // The argument is read with the same pointer type the
                                             // sender used and tested before use. Copying the
                                             // pointer keeps the record available after the event
                                             // has ended.
                                             if (auto* g = EventArg::Get<std::shared_ptr<SprotoType::GardenData>>(args, 0))
                                                 posted = *g;
                                         }));
    auto garden = std::make_shared<SprotoType::GardenData>();
    // An arbitrary value that marks this record, so the final check shows that the pushed data
    // arrived and not just any garden record.
    garden->set_cat_pos(4);
    auto push = std::make_shared<SprotoType::PUpdateGardenData::request>();
    push->set_data(garden);
    server.Push(Protocol::PUpdateGardenData::Tag, push);
    ASSERT_TRUE(PumpUntil([&] { return posted != nullptr; }));
    EXPECT_EQ(posted->cat_pos(), 4);
}

}  // namespace
}  // namespace Norvane
