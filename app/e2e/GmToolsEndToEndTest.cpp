// The GM tools in the running program: after a guest login against the local server and the
// main scene, the console of a developer build run with --developer presses the developer
// button, grants an item on the GM test screen and finds it in the bag once the server's reply
// is in, raises the level by two through the level-up test; back on the main screen the bag
// lists the item. A player build has no developer button.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/Developer.h"
#include "items/store/BagPanel.h"
#include "items/store/ItemProxy.h"
#include "localserver/LocalServerState.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr int kGranted = 120002;  // a bag kind of the sample bag (5 of them)

int CountInBag(ItemProxy* store) {
    int count = 0;
    for (const auto& e : *store->items)
        if (e && e->item_id() == kGranted) count += e->count();
    return count;
}

TEST(GmToolsEndToEndTest, TheDeveloperButtonOpensTheGmScreenWhoseGrantReachesTheBagByTheReply) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    if (!Engine::kDeveloperBuild) {
        EXPECT_NE(e2e.Run("developer\n").find("unknown command 'developer'"), std::string::npos)
            << "a player build has no developer button";
        return;
    }
    EXPECT_NE(e2e.Run("developer\n").find("unknown command 'developer'"), std::string::npos)
        << "without --developer there is no developer button";
    e2e.console().SetDeveloper(true);
    ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(store, nullptr);
    const int before = CountInBag(store);

    std::string out = e2e.Run("developer\n");
    ASSERT_NE(out.find("screen SettingPanel (UIRoot/Canvas/Level3/SettingPanel)"), std::string::npos) << out;
    EXPECT_NE(out.find("tab0View/addItemBtn"), std::string::npos) << out;
    EXPECT_NE(e2e.Run("developer nosuchtool\n").find("error: no developer tool 'nosuchtool'"), std::string::npos);

    out = e2e.Run("type tab0View/addItemId 120002\ntype tab0View/addItemCount 2\nclick tab0View/addItemBtn\nstep 1\n");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PAddItem::Tag), 1u) << out;
    EXPECT_EQ(CountInBag(store), before + 2) << "the bag follows the reply's item operations\n" << out;
    EXPECT_TRUE(e2e.server().WithState([before](LocalServerState& s) {
        return std::any_of(s.items->begin(), s.items->end(),
                           [before](const auto& e) { return e && e->item_id() == kGranted && e->count() == before + 2; });
    }));

    // The level-up test: one request at a time until the server's pushes reach the target.
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_NE(player, nullptr);
    const int level = player->GetLevel();
    out = e2e.Run("type tab0View/targetLevel " + std::to_string(level + 2) + "\nclick tab0View/levelUpBtn\nstep 3\n");
    EXPECT_EQ(player->GetLevel(), level + 2) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PTest4TaskCardLevelUp::Tag), 2u) << out;

    out = e2e.Run("click backBtn\nstep 1\nclick bag\nstep 1.5\n");
    EXPECT_NE(out.find("screen BagPanel"), std::string::npos) << out;
    BagPanel* bag = UIMgr::GetPanel<BagPanel>();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(std::any_of(bag->showItemDatas.begin(), bag->showItemDatas.end(),
                            [](const auto& e) { return e && e->item_id() == kGranted; }))
        << "the granted item is listed in the bag\n" << out;
    EXPECT_NE(out.find("itemNum \"" + std::to_string(before + 2) + "\""), std::string::npos) << out;

    // The other tools behind the same button; the switches name what they switch.
    out = e2e.Run("developer switches\n");
    EXPECT_NE(out.find("GMPanel"), std::string::npos) << out;
    for (const char* label : {"/messageLabel \"No delay\"", "/spdLabel \"Dialogue can break\"", "/cgLabel \"CG\""})
        EXPECT_NE(out.find(label), std::string::npos) << label << "\n" << out;
}

}  // namespace
}  // namespace Norvane::App
