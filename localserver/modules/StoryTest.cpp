// The story records' rules against the shipped sample data: a dream scene or a sweet dream
// finished pays its reward the first time only, and a record the player does not have is refused.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/StoryRules.h"

#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

TEST(StoryRulesTest, AFinishedSceneOrSweetDreamPaysTheFirstTimeOnly) {
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    ASSERT_TRUE(server.Start()) << server.failure();
    const auto gold = [&] { return server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); }); };
    // Each finish run by its rule's name; the reply's result and the items it shows.
    const auto finishScene = [&](int id) {
        PFinishEDS::request r;
        auto data = std::make_shared<EDSReqData>();
        data->set_id(id);
        r.set_data(data);
        PFinishEDS::response rsp;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, PFinishEDS::Tag);
            rsp = StoryRules::FinishScene(r, call);
        });
        return std::make_pair(rsp.result(), rsp.items() ? rsp.items()->size() : 0u);
    };
    const auto finishDream = [&](int id) {
        PFinishDream::request r;
        r.set_id(id);
        PFinishDream::response rsp;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, PFinishDream::Tag);
            rsp = StoryRules::FinishDream(r, call);
        });
        return std::make_pair(rsp.result(), rsp.items() ? rsp.items()->size() : 0u);
    };
    struct Case {
        const char* what;
        std::function<std::pair<int, std::size_t>()> finish;
        long long paid;  // the gold it pays (Story/rewards.json)
        int result;      // the reply's
    };
    const Case cases[] = {
        {"the dream scene's first finish", [&] { return finishScene(201); }, 100, 0},
        {"the same scene again", [&] { return finishScene(201); }, 0, 0},
        {"a scene the player has no record of", [&] { return finishScene(999); }, 0, StoryRules::kNoSuchRecord},
        {"the unplayed sweet dream", [&] { return finishDream(1); }, 100, 0},
        {"the sweet dream played already in the sample", [&] { return finishDream(2); }, 0, 0},
        {"a sweet dream the player has no record of", [&] { return finishDream(999); }, 0, StoryRules::kNoSuchRecord},
    };
    for (const Case& c : cases) {
        const long long before = gold();
        const auto [result, shown] = c.finish();
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(gold() - before, c.paid) << c.what;
        EXPECT_EQ(shown, c.paid > 0 ? 1u : 0u) << c.what << ": the reply shows what is paid";
    }
}

}  // namespace
}  // namespace Norvane
