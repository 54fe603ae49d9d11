/*
 * Gives the bonds tests one fixture and one record builder. SetUp works in a fixed order: the
 * features install themselves, the services start, the proxies are looked up, the player's record
 * and the Doc rows are written, and the connection is made last. The tests then act on the shared
 * state through common, player and bag, which are borrowed pointers the fixture never frees.
 */
#pragma once
// Shared pieces of the bonds tests: the player, bag, jump hub and bonds services started as the
// program starts them against a fake game server, a player with characters 1 and 2, check-in
// records made by hand, and the toasts on screen.
#include "bonds/BondsFeature.h"
#include "bonds/relationship/CommonDandelion.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/NetSender.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::bondstest {

using testkit::FakeGameServer;

// The arguments map to fields by letter: days goes to dandelion_a, resign to dandelion_d and shown
// to dandelion_e. Dandelion(1, 3) therefore writes an explicit 0 into both d and e.
inline std::shared_ptr<SprotoType::DandelionData> Dandelion(int chr, int days, int resign = 0, int shown = 0) {
    auto d = std::make_shared<SprotoType::DandelionData>();
    d->set_chr(chr);
    d->set_dandelion_a(days);
    d->set_dandelion_d(resign);
    d->set_dandelion_e(shown);
    return d;
}

class BondsTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        ItemsFeature::Install();
        NavigationFeature::Install();
        BondsFeature::Install();
        StartServices();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        bag = ProxyManager::GetProxy<ItemProxy>();
        // A null proxy ends SetUp here, before the code below dereferences player.
        ASSERT_TRUE(common && player && bag);
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_level(10);
        // The main character is the second of the list, so a test can tell "main" from "first".
        record->set_main_chr(2);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (int id : {1, 2}) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(id);
            c->set_state(1);
            chars->push_back(c);
        }
        record->set_characters(chars);
        // Put straight into the proxy, so the record is there before the connection is made and
        // needs no server answer.
        player->playerInfo = record;
        WriteTable("DocTable", R"({"id":289,"content":"蒲公英"},{"id":291,"content":"补签"},)"
                               R"({"id":292,"content":"补签{0}天"},{"id":293,"content":"缺少道具{0}"},)"
                               R"({"id":294,"content":"获取"},{"id":6504,"content":"已设为主角"},)"
                               R"({"id":6505,"content":"主角说明"},{"id":6523,"content":"签到说明"})");
        // The text is looked up through DocModel at each call, so it comes from the rows written
        // above.
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        ASSERT_TRUE(ConnectNow());
    }

    void GiveItem(int itemId, int count) {
        // The first argument is built from the last three digits of the item id: 12034 gives 9034.
        // Ids such as 1005 and 2005 both give 9005, so items of one test need different last three
        // digits to get different numbers.
        bag->items->push_back(nettest::Item(9000 + itemId % 1000, itemId, count));
    }
    // The toasts that come up over the next second, in order (each once).
    std::vector<std::string> Toasts() { return ToastsComingUp(); }

    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    ItemProxy* bag = nullptr;
};

}  // namespace Norvane::bondstest
