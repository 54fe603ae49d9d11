// The rules of the room, DIY, figure, dandelion and main-map records, and of the shop, pack and
// top-up records.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/ListRules.h"
#include "protocol/PlaceRules.h"
#include "protocol/ShopRules.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "protocol/SprotoType/ShopData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"

using namespace SprotoType;
using Norvane::ListRules;
using Norvane::PlaceRules;
using Norvane::ShopRules;

namespace {

// The record type is deduced from the elements, so an empty list has to name it: L<GoodsData>({}).
template <class T>
sproto::RecordList<T> L(std::initializer_list<std::shared_ptr<T>> l) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(l);
}

template <class T>
std::shared_ptr<T> withId(int id) {
    auto r = std::make_shared<T>();
    r->set_id(id);
    return r;
}

// Gives the ids in list order. A null list and an empty one both give an empty result, so tests
// that care about the difference check the list itself.
template <class T>
std::vector<int> ids(const sproto::RecordList<T>& l) {
    std::vector<int> v;
    if (l)
        for (const auto& e : *l) v.push_back(e->id());
    return v;
}

} // namespace

TEST(PlaceRules, RoomGoodsListAndIndex) {
    Norvane::RoomGoodsStore store;
    store.ApplyReply(L({withId<RoomGoodsData>(1), withId<RoomGoodsData>(2)}));
    auto pushed = withId<RoomGoodsData>(7);
    // One id the list lacks and one it holds: 7 is appended, and 2 takes the place of the old
    // record, so the order becomes 1, 2, 7.
    store.ApplyPush(L({pushed, withId<RoomGoodsData>(2)}));
    EXPECT_EQ(ids(store.list), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(store.index.at(7), pushed);
    // Compares pointers: list and index must hold the same new object for id 2, or a later change
    // through one would not show in the other.
    EXPECT_EQ(store.index.at(2), (*store.list)[1]);
    // A later reply without 7 drops it from the list, not from the index.
    store.ApplyReply(L({withId<RoomGoodsData>(1)}));
    EXPECT_EQ(ids(store.list), (std::vector<int>{1}));
    EXPECT_EQ(store.index.count(7), 1u);
    // Id 1 is in the new reply, so the index must have moved on to the new object.
    EXPECT_EQ(store.index.at(1), (*store.list)[0]);
}

TEST(PlaceRules, FigureStateFlags) {
    struct Case {
        int state;
        bool owned, animated, isNew;
    };
    // The values sit around the two limits. 15 passes both tests, 120 is animated (20) but no
    // longer new (120), and 1105 and 1050 show that the thousands have no effect.
    const Case cases[] = {
        {-1, false, false, false}, {0, true, false, true},     {15, true, true, true},
        {120, true, true, false},  {1105, true, false, false}, {1050, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const auto f = PlaceRules::Figure(c.state);
        EXPECT_EQ(f.owned, c.owned);
        EXPECT_EQ(f.animated, c.animated);
        EXPECT_EQ(f.isNew, c.isNew);
    }
}

TEST(PlaceRules, MainMapScenesReplaceAppendThenSortById) {
    auto scene = [](int id, int state) {
        auto s = withId<MainMapSceneData>(id);
        s->set_state(state);
        return s;
    };
    auto scenes = L({scene(1, 0), scene(3, 0)});
    // The new ids come out of order and 3 is already held. Appending alone would give 1, 3, 5, 2,
    // so the expected order depends on the sort.
    PlaceRules::PushMainMapScenes(scenes, L({scene(5, 1), scene(2, 1), scene(3, 9)}));
    EXPECT_EQ(ids(scenes), (std::vector<int>{1, 2, 3, 5}));
    // Position 2 is id 3 after sorting; state 9 shows that the pushed scene replaced the stored
    // one.
    EXPECT_EQ((*scenes)[2]->state(), 9);
}

TEST(PlaceRules, DiyPushMergesOnlyIntoAStoredRecordAndDandelionsReplaceByChr) {
    auto stored = std::make_shared<DIYData>();
    stored->set_game_num(3);
    stored->set_prompt(2);
    stored->set_activity_data(L({std::make_shared<DIYActivityData>()}));
    DIYData push;
    // Set to 0 on purpose: the merge has to go by whether a field is present, not by whether it is
    // nonzero. game_num and activity_data are absent from the push and must keep their values.
    push.set_prompt(0);
    EXPECT_TRUE(ListRules::MergeIfStored(stored, push));
    EXPECT_EQ(stored->prompt(), 0);
    EXPECT_EQ(stored->game_num(), 3);
    EXPECT_EQ(stored->activity_data()->size(), 1u);
    std::shared_ptr<DIYData> none;
    // With nothing stored, the push is turned down and the caller learns it from the false result.
    EXPECT_FALSE(ListRules::MergeIfStored(none, push));

    auto dandelion = [](int chr, int a) {
        auto d = std::make_shared<DandelionData>();
        d->set_chr(chr);
        d->set_dandelion_a(a);
        d->set_dandelion_c(1);
        return d;
    };
    auto byChr = [](const DandelionData& d) -> int64_t { return d.chr(); };
    sproto::RecordList<DandelionData> list = L({dandelion(1, 5)});
    ListRules::ReplaceOrAppendBy(list, dandelion(2, 1), byChr);
    // Has chr only. A merge would have kept the dandelion_c of the record held for chr 2, so its
    // absence below shows that the record was exchanged.
    auto bare = std::make_shared<DandelionData>();
    bare->set_chr(2);
    ListRules::ReplaceOrAppendBy(list, bare, byChr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FALSE((*list)[1]->HasDandelion_c());  // replaced whole
}

TEST(ShopRules, PushedGoodsGoToThePageOfTheirTypeMain) {
    auto goods = [](int id, int idx, int state) {
        auto g = withId<GoodsData>(id);
        g->set_idx(idx);
        g->set_state(state);
        return g;
    };
    // Goods ids say their typeMain in the hundreds: 2xx fashion, 4xx random, 6xx none.
    auto typeMainOf = [](int id) { return id / 100; };
    ShopData shop;
    shop.set_fashion(L({goods(201, 3, 0), goods(202, 4, 0)}));
    const int placed = ShopRules::PushGoods(&shop, L({goods(203, 3, 1), goods(401, 1, 0), goods(601, 3, 1)}), typeMainOf);
    // The result counts the goods that found a page; 601 has none and is left out.
    EXPECT_EQ(placed, 2);
    // Goods are matched by idx within the page, not by id: 203 has idx 3 like 201 and takes its
    // place at the front.
    EXPECT_EQ(ids(shop.fashion()), (std::vector<int>{203, 202}));  // idx 3 replaced
    EXPECT_EQ(ids(shop.random()), (std::vector<int>{401}));       // an empty page gets a list
    EXPECT_TRUE(shop.HasRandom());
    EXPECT_FALSE(shop.HasRecommend() || shop.HasCatshop() || shop.HasDust());
    // Without a shop nothing is placed, and the call must cope with the null pointer.
    EXPECT_EQ(ShopRules::PushGoods(nullptr, L({goods(203, 3, 1)}), typeMainOf), 0);

    // A field-by-field shop push: an empty random list empties the mystery page.
    ShopData push;
    push.set_express_state(1);
    push.set_random(L<GoodsData>({}));
    // The push is the source and the shop the target. An empty list still counts as a present
    // field and replaces the old one, whereas fashion, not set in the push, keeps its two goods.
    push.UpdateData(&shop);
    EXPECT_TRUE(shop.random()->empty());
    EXPECT_EQ(shop.fashion()->size(), 2u);
    EXPECT_EQ(shop.express_state(), 1);
}

TEST(ShopRules, PacksAndTopUpPushes) {
    auto pack = [](int state, int packs) {
        auto p = std::make_shared<TimeLimitPackData>();
        p->set_state(state);
        // A negative count leaves pack_data unset and 0 sets an empty list, so both forms of "no
        // packs" can be tested.
        if (packs >= 0) {
            auto l = L<TimeLimitPackDataDetail>({});
            for (int i = 0; i < packs; ++i) l->push_back(std::make_shared<TimeLimitPackDataDetail>());
            p->set_pack_data(l);
        }
        return p;
    };
    struct PackCase {
        const char* name;
        std::shared_ptr<TimeLimitPackData> p;
        bool none;
    };
    // An offer needs state 0 and at least one pack; state -1 means none even when a pack is there.
    const PackCase packs[] = {
        {"nothing stored", nullptr, true},     {"state 0, empty packs", pack(0, 0), true},
        {"state 0, no list", pack(0, -1), true}, {"state -1", pack(-1, 1), true},
        {"state 0 with a pack", pack(0, 1), false},
    };
    for (const auto& c : packs) EXPECT_EQ(ShopRules::NoPackOffer(c.p.get()), c.none) << c.name;

    auto bag = [](int id, int left) {
        auto b = withId<TopUpGiftBagData>(id);
        b->set_left_times(left);
        return b;
    };
    // Two held records of pack 1: the push reaches both.
    auto bags = L({bag(1, 5), bag(2, 4), bag(1, 3)});
    auto pushed = bag(1, 2);
    ShopRules::PushGiftBag(bags, pushed);
    EXPECT_EQ((*bags)[0]->left_times(), 2);
    EXPECT_EQ((*bags)[1]->left_times(), 4);
    // The third record has the same id as the first, so the update must not stop at the first
    // match.
    EXPECT_EQ((*bags)[2]->left_times(), 2);
    // The held record stays in place and only takes over the number, so pointers to it that others
    // keep remain current.
    EXPECT_NE((*bags)[0], pushed);  // only left_times taken
    // An id that is not held is appended.
    ShopRules::PushGiftBag(bags, bag(9, 1));
    EXPECT_EQ(ids(bags), (std::vector<int>{1, 2, 1, 9}));
    sproto::RecordList<TopUpGiftBagData> noBags;
    ShopRules::PushGiftBag(noBags, bag(1, 1));
    // A null list stays null: the push does not create one, even though an unknown id would be
    // appended to an existing list.
    EXPECT_FALSE(noBags);

    auto diamond = [](int id, int state) {
        auto d = withId<TopUpDiamondShopData>(id);
        d->set_state(state);
        return d;
    };
    // Two records with the same id again: a push for 3 must change both, and 4, which is not held,
    // goes to the end.
    auto diamonds = L({diamond(3, 0), diamond(3, 0)});
    ShopRules::PushDiamondShop(diamonds, diamond(3, 1));
    ShopRules::PushDiamondShop(diamonds, diamond(4, 1));
    EXPECT_EQ((*diamonds)[0]->state(), 1);
    EXPECT_EQ((*diamonds)[1]->state(), 1);
    EXPECT_EQ(ids(diamonds), (std::vector<int>{3, 3, 4}));

    auto limit = [](int id, int left) {
        auto b = withId<TopUpLimitBagData>(id);
        b->set_left_times(left);
        return b;
    };
    auto limits = L({limit(1, 1), limit(2, 1), limit(1, 1)});
    auto newer = limit(1, 0);
    ShopRules::PushLimitBag(limits, newer);
    ShopRules::PushLimitBag(limits, limit(8, 3));  // not stored: dropped
    EXPECT_EQ(ids(limits), (std::vector<int>{1, 2, 1}));
    // Unlike the gift bags, the held record is exchanged for the pushed object itself, in both
    // places where id 1 occurs.
    EXPECT_EQ((*limits)[0], newer);
    EXPECT_EQ((*limits)[2], newer);
}

TEST(ShopRules, EventPackSoldOut) {
    struct Case {
        int totalLimit, extraData, totalLeft, left;
        bool soldOut;
    };
    // Two separate limits. The total counts only when totalLimit is not 0: the third case is sold
    // out with 5 left because its total is used up, while the fourth ignores a total of 0. The
    // other count matters only when extraData is not 0: the last case is sold out at 0 left, the
    // fifth is not.
    const Case cases[] = {
        {3, 1, 2, 0, true},  {3, 1, 2, 1, false}, {3, 0, 0, 5, true},
        {0, 1, 0, 1, false}, {0, 0, 0, 0, false}, {0, 2, 9, 0, true},
    };
    for (const auto& c : cases) {
        TopUpActivityData p;
        p.set_total_left_times(c.totalLeft);
        p.set_left_times(c.left);
        EXPECT_EQ(ShopRules::EventPackSoldOut(p, c.totalLimit, c.extraData), c.soldOut)
            << c.totalLimit << " " << c.extraData << " " << c.totalLeft << " " << c.left;
    }
}
