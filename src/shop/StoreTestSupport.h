/*
 * Prepares everything a store test needs before its first line runs, and gives it short ways to
 * build offers and records. SetUp goes from the tables to the features, the services, the balances
 * and finally the connection, each step resting on those before it. A test then usually passes
 * SampleShop to Hold, which sends it through the service's own reply handler, and goes on with
 * pushes or direct changes to the held record.
 */
#pragma once
// Shared pieces of the store's tests: a connected test world with small goods, refresh, item,
// outfit, card, text and banner tables, the player, items, cards and shop features started as
// the program starts them, a player with balances, and a store record held by the service.
//
// Goods of the tests: 1101 recommend item (501, on sale 80 from 100, struck 120, amount 5, multi),
// 1102 recommend suit (outfit 10001, character 1), 1103/1104 recommend outfits of character 2
// (typeSub 3), 1105 of character 7; 2001 fashion outfit (10002, character 3, locked text),
// 2002 fashion outfit of type 6 (20009); 1300/1310 the express parcel rows, 1301 cat item;
// 1201..1206 mystery items (1203 among them), 1501 dust card 3101, 1502 dust other;
// 900 a goods row of page 6; 1600 an item priced 0.
#include "cards/CardsFeature.h"
#include "engine/GameObject.h"
#include "items/ItemsFeature.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/PGetShopData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ShopData.h"
#include "shop/ShopFeature.h"
#include "shop/StoreProxy.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::storetest {

using Offer = std::shared_ptr<SprotoType::GoodsData>;
using Offers = sproto::RecordList<SprotoType::GoodsData>;

// The idx is what a goods push is matched by, so it must be unique within a record. State 1 is the
// ordinary case; the tests use 0 for a sold-out offer and -1 for goods 2001, whose row has an
// unlock text.
inline Offer MakeOffer(int id, int idx, int state = 1, int onSale = 0, int free = 0) {
    auto o = std::make_shared<SprotoType::GoodsData>();
    o->set_id(id);
    o->set_idx(idx);
    o->set_state(state);
    o->set_on_sale(onSale);
    o->set_free(free);
    return o;
}

inline Offers List(std::vector<Offer> offers) { return nettest::ListOf(std::move(offers)); }

// Leaves each test with a connected client, a player with known balances and a service that holds
// no shop record yet. Tests that need one call Hold, and those about the time before the first
// fetch simply do not.
class StoreTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        // The tables are written before any feature or service starts, so that nothing can read
        // them too early. The rows differ on purpose in single fields: 1300 has no earlier price
        // while 1310 has 2000, 1204 has typeSub 0 among the mystery goods, and typeMain 6 of row
        // 900 lies outside the pages 1 to 5.
        WriteTable("GoodsTable", R"(
            {"id":1101,"name":"书礼包","chr":0,"typeMain":1,"typeSub":2,"descTypeid":501,"goodsDesc":"-1","priceType":1,"typeSale":2,"inactiveTime":1893427200,"priceBefore":120,"priceNow":100,"priceOnsale":80,"multiBuy":1,"amountTag":5},
            {"id":1102,"name":"衬衫","chr":1,"typeMain":1,"typeSub":1,"descTypeid":10001,"goodsDesc":"好看","priceType":1,"priceNow":120,"sortPriority":1},
            {"id":1103,"name":"卫衣","chr":2,"typeMain":1,"typeSub":3,"descTypeid":20001,"goodsDesc":"","priceType":1,"priceNow":100,"sortPriority":1},
            {"id":1104,"name":"西装","chr":2,"typeMain":1,"typeSub":3,"descTypeid":20001,"goodsDesc":"","priceType":1,"priceNow":100,"sortPriority":5},
            {"id":1105,"name":"外人","chr":7,"typeMain":1,"typeSub":3,"descTypeid":20001,"goodsDesc":"","priceType":1,"priceNow":100},
            {"id":1106,"name":"苏白装","chr":4,"typeMain":1,"typeSub":3,"descTypeid":20001,"goodsDesc":"","priceType":1,"priceNow":100},
            {"id":2001,"name":"风衣","chr":3,"typeMain":2,"typeSub":1,"descTypeid":10002,"goodsDesc":"-1","unlockDesc":"完成第二章解锁","priceType":2,"priceNow":800,"multiBuy":0},
            {"id":2002,"name":"怪衣","chr":3,"typeMain":2,"typeSub":1,"descTypeid":20009,"goodsDesc":"-1","priceType":2,"priceNow":800},
            {"id":1300,"name":"快递甲","typeMain":3,"typeSub":0,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceBefore":0,"priceNow":1000},
            {"id":1310,"name":"快递乙","typeMain":3,"typeSub":0,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceBefore":2000,"priceNow":1500},
            {"id":1301,"name":"书","chr":3,"typeMain":3,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":30,"buyLimit":1},
            {"id":1201,"typeMain":4,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":6},
            {"id":1202,"typeMain":4,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":5},
            {"id":1203,"typeMain":4,"typeSub":1,"descTypeid":503,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":4},
            {"id":1204,"typeMain":4,"typeSub":0,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":3},
            {"id":1205,"typeMain":4,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":2},
            {"id":1206,"typeMain":4,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":2,"priceNow":100,"sortPriority":1},
            {"id":1501,"name":"卡片","chr":1,"typeMain":5,"typeSub":1,"descTypeid":3101,"goodsDesc":"-1","priceType":3,"priceNow":10},
            {"id":1502,"name":"星辉","typeMain":5,"typeSub":2,"descTypeid":503,"goodsDesc":"-1","priceType":3,"priceNow":5},
            {"id":1600,"name":"白送","typeMain":3,"typeSub":1,"descTypeid":501,"goodsDesc":"-1","priceType":1,"priceNow":0,"multiBuy":1},
            {"id":900,"name":"别处","typeMain":6,"typeSub":1,"descTypeid":501,"priceType":1,"priceNow":10})");
        // Ids run from 1 without a gap, with prices 0, 50 and 100: one free refresh, then two paid
        // ones.
        WriteTable("ShopRefreshTable", R"({"id":1,"refPrice":0},{"id":2,"refPrice":50},{"id":3,"refPrice":100})");
        // Goods refer to these rows by descTypeid: 1101 leads to item 501, and 1203 to item 503.
        WriteTable("ItemTable", R"({"id":501,"name":"回忆之书","icon":900,"rare":2,"desc":"书的描述","visible":true},
            {"id":503,"name":"星辉","icon":900,"rare":3,"desc":"星辉的描述","visible":true})");
        // Outfits are reached the same way, 1102 leading to 10001. Type 6 of row 20009 and its
        // empty description set it apart from the others.
        WriteTable("FashionTable", R"({"id":10001,"chr":1,"type":0,"rare":0,"name":"晨光衬衫","desc":"衬衫描述","icon":900},
            {"id":10002,"chr":3,"type":1,"rare":0,"name":"风衣","desc":"风衣描述","icon":900},
            {"id":20001,"chr":2,"type":0,"rare":3,"name":"卫衣","desc":"卫衣描述","icon":900},
            {"id":20009,"chr":3,"type":6,"rare":1,"name":"外套","desc":"","icon":900})");
        // Dust goods 1501 lead to this card, whose picture 7001 is resolved by the icon table
        // written next.
        WriteTable("ArticleAttrTable", R"({"id":3101,"chr":1,"type":3,"cardName":"初遇","cardPic":7001,"cardDesc":"雨夜","rare":3,"isNowVersion":true})");
        WriteTable("TexIconTable", R"({"id":900,"picName":"icon_item"},{"id":7001,"picName":"card_pic"})");
        WriteTable("DocTable", R"({"id":157,"content":"免费"},{"id":167,"content":"套装"},{"id":169,"content":"胡须"},
            {"id":197,"content":"{0}:{1}:{2}"},{"id":6501,"content":"星尘提示"},{"id":104,"content":"获得{0}"})");
        // Banner 1 has no time window, while 2 and 3 share the one from 1000 to 2000, so the
        // test's time decides which of them apply.
        WriteTable("BannerTable", R"({"id":1,"res":"a","effect":11,"typeSale":0},{"id":2,"res":"b","effect":12,"typeSale":2,"activeTime":1000,"inactiveTime":2000},
            {"id":3,"res":"c","effect":13,"typeSale":3,"activeTime":1000,"inactiveTime":2000})");
        // The text is looked up at each call, so dialogs read the document table written above.
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        uitest::StandDialogTables::Stand().items = [](int id) -> std::optional<DialogItemRow> {
            const Item* row = ItemModel::Instance().GetItemById(id);
            // An id without a row is answered with no item at all, not with a blank one.
            if (!row) return std::nullopt;
            return DialogItemRow{row->name, row->visible};
        };
        // Features are installed before StartServices, because the two proxies fetched below must
        // exist by then.
        PlayerFeature::Install();
        ItemsFeature::Install();
        CardsFeature::Install();
        ShopFeature::Install();
        StartServices();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        store = ProxyManager::GetProxy<StoreProxy>();
        // Both pointers are used without further checks from here on. A failure at this point ends
        // the set-up, and the test body is then not run.
        ASSERT_TRUE(player && store);
        SetBalances(500, 5000, 20);
        // Connecting comes last, when services, tables and balances are all in place for whatever
        // the connection sets off.
        ASSERT_TRUE(ConnectNow());
    }
    // Puts a new player record in place of the old one, so fields other than the three balances
    // return to their defaults.
    void SetBalances(int diamond, int gold, int dust) {
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_diamond(diamond);
        p->set_gold(gold);
        p->set_dust(dust);
        player->playerInfo = p;
    }

    // The service holds this record, as after a fetch.
    std::shared_ptr<SprotoType::ShopData> Hold(std::shared_ptr<SprotoType::ShopData> shop) {
        // A reply with result 0 takes the same road as one from the server. The service keeps this
        // very record and not a copy, so a test can change the returned one and the service sees
        // the change at once.
        auto rsp = std::make_shared<SprotoType::PGetShopData::response>();
        rsp->set_result(0);
        rsp->set_data(shop);
        store->OnReceiveShopData(rsp);
        return shop;
    }
    // A record with every page of the test goods.
    static std::shared_ptr<SprotoType::ShopData> SampleShop() {
        // Each call builds a new record, so changes made by one test or reply do not reach
        // another.
        auto shop = std::make_shared<SprotoType::ShopData>();
        // The idx values start at 1, 11, 21, 31 and 41 page by page, so an idx alone tells the
        // page. Goods 1101 is the only one on sale.
        shop->set_recommend(List({MakeOffer(1101, 1, 1, 1), MakeOffer(1102, 2), MakeOffer(1103, 3), MakeOffer(1104, 4)}));
        shop->set_fashion(List({MakeOffer(2001, 11, -1)}));
        shop->set_catshop(List({MakeOffer(1300, 21), MakeOffer(1301, 22), MakeOffer(1310, 23)}));
        // 1204 and 1206 have rows but are not offered, which lets a test push 1206 as a new offer.
        shop->set_random(List({MakeOffer(1201, 31), MakeOffer(1202, 32), MakeOffer(1203, 33), MakeOffer(1205, 35)}));
        shop->set_dust(List({MakeOffer(1501, 41), MakeOffer(1502, 42, 0)}));
        // With -1 the parcel badge is off; a test sets 1 to turn it on.
        shop->set_express_state(-1);
        shop->set_random_shop_state(1);
        shop->set_dust_shop_state(1);
        shop->set_manual_refresh_count(0);
        return shop;
    }

    // Both belong to the ProxyManager and are null until SetUp has started the services.
    PlayerInfoProxy* player = nullptr;
    StoreProxy* store = nullptr;
};

}  // namespace Norvane::storetest
