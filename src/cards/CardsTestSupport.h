/*
 * Builds the world in which card tests run. The fixture's SetUp writes small tables, installs the
 * features, starts the services and connects, in that order, because each step reads what the
 * earlier ones left. A test then shapes the player through SetPlayer, SetCards and Give, which
 * write to the same proxies the program uses, and checks the outcome through the proxy pointers.
 * The table rows depend on each other by id: cards lead to rewards, rewards to items, and items
 * and cards to picture names, so changing one id means following it through the others.
 */
#pragma once
// Shared pieces of the card tests: a connected test world with the card, item, reward, text and
// picture tables, the player, items, story-card and card features started as the program starts
// them, the player's card records and bag entries, and the taps of a player's finger.
//
// Cards of the tests (character 1): 3101 and 3102 people cards of rarity 2 in time group 2
// (years -300 and 1200), 3103 a people card of rarity 3 in time group 1, 3104 of rarity 1;
// modern 1101 (chapter 2) and 1102 (chapter 1, player level 99 needed); ancient 2101.
// Level items 501 (100 experience a unit) and 502 (40; the only one of rarity 3's first level),
// star item 503.
#include "core/util/DocTexts.h"
#include "cards/CardsFeature.h"

#include "articles/ArticlesFeature.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "core/util/StringHelper.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::cardstest {

using Record = std::shared_ptr<SprotoType::ArticleData>;

// A short form of a card record for use in tests. The defaults describe a level 1 card with no
// experience and no stars, so a test names just what differs: {3101, 3, 50} is card 3101 at level
// 3 with 50 experience. Such lists are positional, so reordering the fields would silently change
// their meaning.
struct CardState {
    int id = 0;
    int lv = 1;
    int exp = 0;
    int state = 1;
    int star_1 = 0, star_2 = 0, star_3 = 0;
    int max_lv = 0, all_dlg = 0;
};

// Sets each field of CardState on a new record, zeros included, so no value is left unset. Every
// call allocates its own record, and changing one later does not affect another.
inline Record MakeRecord(const CardState& c) {
    auto r = std::make_shared<SprotoType::ArticleData>();
    r->set_id(c.id);
    r->set_card_lv(c.lv);
    r->set_card_exp(c.exp);
    r->set_state(c.state);
    r->set_star_1(c.star_1);
    r->set_star_2(c.star_2);
    r->set_star_3(c.star_3);
    r->set_max_lv(c.max_lv);
    r->set_all_dlg(c.all_dlg);
    return r;
}

// Base fixture for card tests. A derived fixture that overrides SetUp has to call this one first,
// since the helpers below use proxy pointers that are filled there.
class CardsTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        // An exp of -1 marks the last level of a rarity: level 3 for rarity 1, level 5 for rarity
        // 2 and level 3 for rarity 3. Rarity 2 also has a level that lists item 502 alone, level 3
        // with exp 350. At 40 a unit, 8 units give 320 and 9 give 360, so that step cannot be met
        // exactly.
        WriteTable("CardExpTable", R"(
            {"id":1,"rarity":1,"level":1,"exp":100,"rewardRP":5,"itemID":"501;502"},
            {"id":2,"rarity":1,"level":2,"exp":100,"rewardRP":5,"itemID":"501;502"},
            {"id":3,"rarity":1,"level":3,"exp":-1,"rewardRP":0,"itemID":""},
            {"id":11,"rarity":2,"level":1,"exp":250,"rewardRP":10,"itemID":"501;502"},
            {"id":12,"rarity":2,"level":2,"exp":300,"rewardRP":20,"itemID":"501;502"},
            {"id":13,"rarity":2,"level":3,"exp":350,"rewardRP":30,"itemID":"502"},
            {"id":14,"rarity":2,"level":4,"exp":400,"rewardRP":40,"itemID":"501;502"},
            {"id":15,"rarity":2,"level":5,"exp":-1,"rewardRP":0,"itemID":""},
            {"id":21,"rarity":3,"level":1,"exp":100,"rewardRP":11,"itemID":"502"},
            {"id":22,"rarity":3,"level":2,"exp":200,"rewardRP":21,"itemID":"501"},
            {"id":23,"rarity":3,"level":3,"exp":-1,"rewardRP":0,"itemID":""})");
        // needItem holds item&count pairs separated by semicolons. The row with an empty needItem
        // ends each rarity, so rarity 1 has one paid step, rarity 2 has two and rarity 3 has
        // three. Both steps of rarity 2 together cost 1000 + 2000 = 3000, which the 5000 gold
        // given in SetUp covers.
        WriteTable("CardSectionTable", R"(
            {"id":1,"rarity":1,"section":0,"needItem":"503&1","needMoney":500,"rewardRP":50},
            {"id":2,"rarity":1,"section":1,"needItem":"","needMoney":0,"rewardRP":0},
            {"id":11,"rarity":2,"section":0,"needItem":"503&2","needMoney":1000,"rewardRP":100},
            {"id":12,"rarity":2,"section":1,"needItem":"503&3;501&1","needMoney":2000,"rewardRP":200},
            {"id":13,"rarity":2,"section":2,"needItem":"","needMoney":0,"rewardRP":300},
            {"id":21,"rarity":3,"section":0,"needItem":"503&1","needMoney":100,"rewardRP":110},
            {"id":22,"rarity":3,"section":1,"needItem":"503&1","needMoney":100,"rewardRP":120},
            {"id":23,"rarity":3,"section":2,"needItem":"503&1","needMoney":100,"rewardRP":130},
            {"id":24,"rarity":3,"section":3,"needItem":"","needMoney":0,"rewardRP":140})");
        // Card 3101 is the one with five achievement keys; the others have key 1 alone. Its key 5
        // leads to reward 904, which is 90 of item 100 and 1 of item 501. All the cards share
        // cardPic 7001, which the texture-icon table below turns into "card_pic".
        WriteTable("ArticleAttrTable", R"(
            {"id":3101,"chr":1,"type":3,"timeId":2,"timeTag":-300,"cardName":"初遇","cardPic":7001,"cardDesc":"雨夜","rare":2,"achieveReward":"1&900;2&901;3&902;4&903;5&904","includeDS":"","isNowVersion":true,"skipId":0},
            {"id":3102,"chr":1,"type":3,"timeId":2,"timeTag":1200,"cardName":"重逢","cardPic":7001,"cardDesc":"长街","rare":2,"achieveReward":"1&900","isNowVersion":true,"skipId":0},
            {"id":3103,"chr":1,"type":3,"timeId":1,"timeTag":500,"cardName":"约定","cardPic":7001,"cardDesc":"山顶","rare":3,"achieveReward":"1&900","isNowVersion":true,"skipId":0},
            {"id":3104,"chr":1,"type":3,"timeId":1,"timeTag":600,"cardName":"星光","cardPic":7001,"cardDesc":"夜空","rare":1,"achieveReward":"1&900","isNowVersion":true,"skipId":0},
            {"id":1101,"chr":1,"type":1,"timeId":0,"chp":2,"cardName":"现代二","cardPic":7001,"cardDesc":"办公室","rare":1,"achieveReward":"1&900","isNowVersion":true},
            {"id":1102,"chr":1,"type":1,"timeId":0,"chp":1,"cardName":"现代一","cardPic":7001,"cardDesc":"地铁","rare":1,"achieveReward":"1&900","needTaskLevel":99,"isNowVersion":true},
            {"id":2101,"chr":1,"type":2,"timeId":0,"chp":1,"cardName":"古代一","cardPic":7001,"cardDesc":"宫墙","rare":1,"achieveReward":"1&900","isNowVersion":true})");
        // effect_1 holds the experience of one unit, 100 for item 501 and 40 for 502. Item 503 has
        // no effect_1, as it serves the star steps.
        WriteTable("ItemTable", R"(
            {"id":100,"name":"金币","type":4,"icon":900,"rare":1,"visible":true},
            {"id":501,"name":"经验书","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":100,"visible":true},
            {"id":502,"name":"小经验书","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":40,"visible":true},
            {"id":503,"name":"星辰","type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":600,"name":"卡背","type":7,"subtype":10,"icon":900,"rare":1,"visible":true})");
        WriteTable("RewardTable", R"({"id":900,"itemList":"100&50"},{"id":901,"itemList":"100&60"},
            {"id":902,"itemList":"600&1"},{"id":903,"itemList":"501&2"},{"id":904,"itemList":"100&90;501&1"})");
        WriteTable("TexIconTable", R"({"id":900,"picName":"icon_item"},{"id":7001,"picName":"card_pic"})");
        WriteTable("CharacterTable", R"({"id":1,"name":"沈川"},{"id":2,"name":"林夜"})");
        WriteTable("DocTable", R"({"id":115,"content":"尚未解锁"},{"id":141,"content":"一"},{"id":142,"content":"二"},
            {"id":150,"content":"十"},{"id":152,"content":"确定"},{"id":153,"content":"取消"},
            {"id":159,"content":"满级奖励"},{"id":160,"content":"一星奖励"},{"id":161,"content":"二星奖励"},{"id":162,"content":"三星奖励"},
            {"id":172,"content":"恭喜获得"},{"id":173,"content":"道具不足"},{"id":198,"content":"获得{0}"},
            {"id":203,"content":"暂无内容"},{"id":206,"content":"尚未完美"},{"id":207,"content":"已满级"},
            {"id":208,"content":"升星成功"},{"id":218,"content":"已拥有，已兑换为{0}"},{"id":226,"content":"公元{0}年"},
            {"id":227,"content":"公元前{0}年"},{"id":237,"content":"卡背可翻"},{"id":243,"content":"升星材料不足"},
            {"id":271,"content":"第{0}章"},{"id":272,"content":"成就奖励"},{"id":6517,"content":"没有该道具"},
            {"id":6518,"content":"材料不足"},{"id":6519,"content":"提示"})");
        // The lambda looks a text up when it is asked for, so dialogs in these tests show the rows
        // of the DocTable written just above.
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        // The tables are already written at this point, so a feature that reads them while
        // starting finds the test rows.
        PlayerFeature::Install();
        ItemsFeature::Install();
        ArticlesFeature::Install();
        CardsFeature::Install();
        StartServices();
        // The proxies are fetched after StartServices. The assertion below stops SetUp if one is
        // missing, because the helpers use these pointers without testing them.
        store = ProxyManager::GetProxy<ItemProxy>();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        articles = ProxyManager::GetProxy<ArticleProxy>();
        ASSERT_TRUE(store && common && player && articles);
        CopyCardTemplates();
        // Level 10 is below the needTaskLevel of 99 on card 1102, which gives tests a card whose
        // level condition is not met.
        SetPlayer(10, 5000);
        ASSERT_TRUE(ConnectNow());
    }
    // The bundled card templates (tile, 3D card, the new-card pop-up and its animator) in the
    // world's content.
    void CopyCardTemplates() {
        for (const char* file : {"Prefabs/UI/Cards/Cards_2D.prefab.json", "Prefabs/UI/Cards/Cards_3D.prefab.json",
                                 "Blueprints/UI/NewCardUnlockPanel.json", "Animations/UI/NewCardUnlockPanel.json"})
            CopyContent(file);
    }

    // The player's level, gold and character 1 (unlocked, resonance 0) and 2 (locked).
    void SetPlayer(int level, int gold) {
        // Builds a whole new PlayerData and puts it in place of the old one, so anything a test
        // had set on the previous playerInfo is gone after this call.
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_level(level);
        p->set_gold(gold);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (int id : {1, 2}) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(id);
            // State 1 stands for the unlocked character and -1 for the locked one.
            c->set_state(id == 1 ? 1 : -1);
            c->set_branch_state(1);
            chars->push_back(c);
        }
        p->set_characters(chars);
        player->playerInfo = p;
    }
    // Replaces (or adds) the player's records of these cards, as the server's push does.
    void SetCards(const std::vector<CardState>& cards) {
        // The records go through UpdateArticlesData instead of being written into the proxy, so a
        // test exercises the same update code as a push.
        auto push = std::make_shared<SprotoType::PUpdateArticlesData::request>();
        auto list = std::make_shared<std::vector<Record>>();
        for (const CardState& c : cards) list->push_back(MakeRecord(c));
        push->set_data(list);
        articles->UpdateArticlesData(push);
    }
    // Puts `count` units of the item into the bag (an entry of its own uid).
    void Give(int itemId, int count) {
        auto op = std::make_shared<SprotoType::ItemDataOp>();
        op->set_op(1);
        // The uid is the item id times ten, so item 501 gets uid 5010. Different items never share
        // a uid, while a second Give of the same item names the same entry again.
        op->set_data(nettest::Item(itemId * 10, itemId, count));
        store->ItemOp(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(
            std::vector<std::shared_ptr<SprotoType::ItemDataOp>>{op}));
    }

    // Borrowed from ProxyManager and not deleted here. They are null until SetUp has fetched them.
    ItemProxy* store = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    ArticleProxy* articles = nullptr;
};

}  // namespace Norvane::cardstest
