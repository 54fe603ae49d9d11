#pragma once
// The DIY shop screen's tests: a shop record served by the fake server, fetched and the screen
// opened over it; dialogues recorded and ended by hand.
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYHousePanel.h"
#include "rooms/RoomsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Norvane::diytest {

using namespace SprotoType;
using testkit::FakeGameServer;

struct Shop {
    int gameNum = 0;
    std::vector<int> states;  // one order per entry, quest ids 1, 2, ...
    int firstSP = -1, endingSP = -1, achievementchr = -1;
    int prompt = 2;
    std::vector<int> showPrompt = {};  // per order; missing entries are 0
};

class DIYShopTest : public roomstest::RoomsTest {
protected:
    void SetUp() override {
        NavigationFeature::Install();
        RoomsTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        // The shop's dialogues wait for the player's taps and end at ending 0.
        for (int id : {5, 40, 41, 70, 71, 72, 73}) WriteDialogue(id, 0);
        common->redPoints.modules[21] = std::make_shared<std::vector<std::int32_t>>(1, 13001);
        common->redPoints.cleared[21];
    }
    DIYHousePanel* Open(const Shop& shop) {
        auto data = std::make_shared<DIYData>();
        data->set_game_num(shop.gameNum);
        data->set_prompt(shop.prompt);
        auto orders = std::make_shared<std::vector<std::shared_ptr<DIYActivityData>>>();
        for (std::size_t i = 0; i < shop.states.size(); ++i) {
            auto o = std::make_shared<DIYActivityData>();
            o->set_donut_quest_id(static_cast<int>(i + 1));
            o->set_state(shop.states[i]);
            o->set_show_prompt(i < shop.showPrompt.size() ? shop.showPrompt[i] : 0);
            orders->push_back(o);
        }
        data->set_activity_data(orders);
        data->set_firstSP(shop.firstSP);
        data->set_endingSP(shop.endingSP);
        data->set_achievementchr(shop.achievementchr);
        server.SetHandler(PGetDIYData::Tag, [data](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<PGetDIYData::response>();
            rsp->set_result(0);
            rsp->set_data(data);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
        bool fetched = false;
        DIYHouse::Current()->RequestDIYData([&] { fetched = true; });
        EXPECT_TRUE(PumpUntil([&] { return fetched; }));
        UIMgr::OpenPanel<DIYHousePanel>(UILevel::Level1, nullptr);
        world.StepFrames(1);
        return UIMgr::GetPanel<DIYHousePanel>();
    }
    // Plays the open dialogue to its end.
    void EndDialogue() {
        ASSERT_NE(PlayDialogue(), -2) << "no dialogue is open";
        world.StepFrames(1);
    }
    // The dialogues that came up, in order.
    std::vector<int> Played() const { return ShownIds(); }
    bool BadgeHeld() const { return ServerRedPoints::CheckRedPoint(RedPointModuleType::ActivityPoint, 13001); }

};

}  // namespace Norvane::diytest
