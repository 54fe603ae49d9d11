// The list-keeping rules of the item, outfit, guide, badge, mail, note, chat and photo records.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/InventoryRules.h"
#include "protocol/ItemDataOps.h"
#include "protocol/ListRules.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PhotoActionData.h"
#include "protocol/SprotoType/RedPointData.h"
#include "protocol/SprotoType/TaskCardData.h"

using namespace SprotoType;
using Norvane::InventoryRules;
using Norvane::ItemDataOps;
using Norvane::ListRules;

namespace {

// The list holds the same records as the arguments, not copies, so a change made through one is
// seen through the other. An empty list gives nothing to deduce T from and needs it spelled out.
template <class T>
sproto::RecordList<T> L(std::initializer_list<std::shared_ptr<T>> l) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(l);
}

// The item_id differs from the uid (uid 7 has item_id 70), so matching on the wrong field would
// find other entries.
std::shared_ptr<ItemData> item(int uid, int count) {
    auto i = std::make_shared<ItemData>();
    i->set_item_uid(uid);
    i->set_item_id(uid * 10);
    i->set_count(count);
    return i;
}

// A removal looks only at the uid, so the cases pass 0 as its count.
std::shared_ptr<ItemDataOp> op(int code, int uid, int count) {
    auto o = std::make_shared<ItemDataOp>();
    o->set_op(code);
    o->set_data(item(uid, count));
    return o;
}

// Flattens the bag to pairs that compare in order, repeated uids included. A null bag reads as an
// empty one; null entries are not expected.
std::vector<std::pair<int, int>> bagOf(const sproto::RecordList<ItemData>& bag) {
    std::vector<std::pair<int, int>> v;
    if (bag)
        for (const auto& i : *bag) v.emplace_back(i->item_uid(), i->count());
    return v;
}

std::shared_ptr<GuideData> guide(int gid, int first, int state) {
    auto g = std::make_shared<GuideData>();
    g->set_gid(gid);
    g->set_first_action(first);
    g->set_state(state);
    return g;
}

template <class T>
std::vector<int> ids(const sproto::RecordList<T>& l) {
    std::vector<int> v;
    if (l)
        for (const auto& e : *l) v.push_back(e->id());
    return v;
}

} // namespace

TEST(ItemDataOps, OperationsApplyInListOrder) {
    struct Case {
        const char* name;
        sproto::RecordList<ItemDataOp> ops;
        std::vector<std::pair<int, int>> bag;  // (item_uid, count) afterwards
    };
    // The bag before each case: uid 1 x5, uid 2 x1, uid 1 x9 (a repeated uid).
    const Case cases[] = {
        {"add then set applies both", L({op(1, 7, 1), op(0, 7, 4)}), {{1, 5}, {2, 1}, {1, 9}, {7, 4}}},
        {"set then add: the set finds nothing", L({op(0, 8, 4), op(1, 8, 1)}), {{1, 5}, {2, 1}, {1, 9}, {8, 1}}},
        {"add of a stored uid changes nothing", L({op(1, 2, 50)}), {{1, 5}, {2, 1}, {1, 9}}},
        {"remove takes every entry of the uid", L({op(-1, 1, 0)}), {{2, 1}}},
        {"remove of a missing uid changes nothing", L({op(-1, 6, 0)}), {{1, 5}, {2, 1}, {1, 9}}},
        {"set changes the first entry's count only", L({op(0, 1, 3)}), {{1, 3}, {2, 1}, {1, 9}}},
        {"other op values are ignored", L({op(2, 9, 1), op(-2, 2, 0)}), {{1, 5}, {2, 1}, {1, 9}}},
        {"an op without data is ignored", L({std::make_shared<ItemDataOp>()}), {{1, 5}, {2, 1}, {1, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply changes the bag in place, so each case starts from a new one. In the first case
        // the add stores the operation's own ItemData with count 1, and the set then finds that
        // entry and makes it 4.
        auto bag = L({item(1, 5), item(2, 1), item(1, 9)});
        ItemDataOps::Apply(bag, c.ops);
        EXPECT_EQ(bagOf(bag), c.bag);
    }
    sproto::RecordList<ItemData> none;
    ItemDataOps::Apply(none, L({op(1, 3, 2)}));  // the first add makes a bag
    EXPECT_EQ(bagOf(none), (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST(InventoryRules, ReplaceByKeyIsWholeAndAppendsNewKeys) {
    // Outfits (and mail, notes, chat skins alike) replace by key whole or append.
    auto outfit = [](int id, int chr, int like) {
        auto f = std::make_shared<FashionData>();
        f->set_id(id);
        // Passing 0 for chr leaves the field unset, which is how a push without it is built.
        if (chr) f->set_chr(chr);
        f->set_like_it(like);
        return f;
    };
    auto list = L({outfit(1, 1, 0), outfit(2, 2, 0)});
    // True means a stored entry was replaced; the append of id 9 below returns false.
    EXPECT_TRUE(ListRules::ReplaceOrAppendBy(list, outfit(2, 0, 1), [](const FashionData& f) -> int64_t { return f.id(); }));
    EXPECT_FALSE((*list)[1]->HasChr());  // only id and like_it pushed: chr becomes absent
    // An absent chr reads as 0, so the value alone could not tell it from a chr set to 0; HasChr
    // can.
    EXPECT_EQ((*list)[1]->chr(), 0);
    EXPECT_EQ((*list)[1]->like_it(), 1);
    EXPECT_FALSE(ListRules::ReplaceOrAppendBy(list, outfit(9, 3, 0), [](const FashionData& f) -> int64_t { return f.id(); }));
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 9}));

    auto mail = [](int id, const char* title) {
        auto m = std::make_shared<MailData>();
        m->set_mail_id(id);
        m->set_title(title);
        return m;
    };
    sproto::RecordList<MailData> mails;  // nothing stored yet: the push makes the list
    // The first mail 5 is appended to the new list and the second finds it there, so one entry
    // remains, with the later title.
    ListRules::ReplaceOrAppendAll(mails, L({mail(5, "a"), mail(5, "b")}), [](const MailData& m) -> int64_t { return m.mail_id(); });
    // An ASSERT ends the test here on failure, before the next line indexes the list.
    ASSERT_EQ(mails->size(), 1u);
    EXPECT_EQ((*mails)[0]->title(), "b");
}

TEST(InventoryRules, GuidesKeyedByGidAndFirstAction) {
    struct Case {
        const char* name;
        // Chooses between the push rule and the reply rule for the same stored pair of guides.
        bool push;
        sproto::RecordList<GuideData> received;
        std::vector<int> states;  // state of (1,100), (1,200), then appended entries
    };
    // Stored: (1,100) finished (1), (1,200) pending (0).
    const Case cases[] = {
        {"reply replaces the state", false, L({guide(1, 100, 0), guide(1, 200, 1)}), {0, 1}},
        {"push 0 never resets a finished guide", true, L({guide(1, 100, 0)}), {1, 0}},
        {"push 1 finishes", true, L({guide(1, 200, 1)}), {1, 1}},
        {"push 2 is not a finish", true, L({guide(1, 200, 2)}), {1, 0}},
        {"same gid, other first action: new", true, L({guide(1, 300, 0)}), {1, 0, 0}},
        {"reply appends unknown pairs", false, L({guide(2, 100, 5)}), {1, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, because the merge writes into the stored guides themselves.
        auto list = L({guide(1, 100, 1), guide(1, 200, 0)});
        if (c.push)
            InventoryRules::MergeGuidePush(list, c.received);
        else
            InventoryRules::MergeGuideReply(list, c.received);
        // Stored guides keep their places and new ones go to the end, so a position in this vector
        // tells which guide a state belongs to.
        std::vector<int> states;
        for (const auto& g : *list) states.push_back(g->state());
        EXPECT_EQ(states, c.states);
    }
}

TEST(InventoryRules, RedPointsArePositional) {
    // An rp({}) carries a list that is present and empty, unlike a plain RedPointData, which
    // carries none. The push below uses both.
    auto rp = [](std::vector<int32_t> ids) {
        auto r = std::make_shared<RedPointData>();
        r->set_list(std::make_shared<std::vector<int32_t>>(std::move(ids)));
        return r;
    };
    Norvane::RedPointStore store;
    InventoryRules::ApplyRedPointReply(store, L({rp({1}), rp({2}), rp({3}), rp({4, 44})}));
    // Four elements fill modules 1 to 4 and create no entry for the others.
    ASSERT_EQ(store.modules.size(), 4u);
    EXPECT_EQ(*store.modules[4], (std::vector<int32_t>{4, 44}));
    store.cleared[2] = {2};
    store.cleared[4] = {44};
    store.cleared[9] = {9};

    // Position 3 carries no list: module 4 keeps its badges; every pushed position clears its
    // locally cleared set; modules past the push keep theirs.
    InventoryRules::ApplyRedPointPush(store, L({rp({10}), rp({}), rp({30}), std::make_shared<RedPointData>()}));
    EXPECT_EQ(*store.modules[1], (std::vector<int32_t>{10}));
    // The empty list replaced the {2} from the reply.
    EXPECT_TRUE(store.modules[2]->empty());
    EXPECT_EQ(*store.modules[4], (std::vector<int32_t>{4, 44}));
    EXPECT_TRUE(store.cleared[2].empty());
    EXPECT_TRUE(store.cleared[4].empty());
    // The push had four positions, so module 9 was out of its reach.
    EXPECT_EQ(store.cleared[9].size(), 1u);

    // Elements past module 28 belong to no module.
    sproto::RecordList<RedPointData> many = L<RedPointData>({});
    // Element i holds the badge i, so element 27 is the last one used, for module 28, and elements
    // 28 and 29 are left out.
    for (int i = 0; i < 30; ++i) many->push_back(rp({i}));
    InventoryRules::ApplyRedPointReply(store, many);
    // The map is ordered by module, so its last key is the highest module stored.
    EXPECT_EQ(store.modules.rbegin()->first, 28);
}

TEST(InventoryRules, TaskCardsLotteryTimesSkinsAndPhotoActions) {
    auto card = [](int id, int state) {
        auto c = std::make_shared<TaskCardData>();
        c->set_id(id);
        c->set_state(state);
        return c;
    };
    auto cards = L({card(1, 0), card(2, 0)});
    // A second pointer to the stored card, taken before the push, lets the test check that the
    // object is the same afterwards and not an equal one put in its place.
    const auto first = (*cards)[0];
    InventoryRules::PushTaskCards(cards, L({card(1, 1), card(3, 0)}));
    EXPECT_EQ((*cards)[0], first);  // the stored card keeps its object, only state changes
    EXPECT_EQ(first->state(), 1);
    EXPECT_EQ(ids(cards), (std::vector<int>{1, 2, 3}));

    auto times = [](int type, int single) {
        auto t = std::make_shared<LotteryTimesData>();
        t->set_lottery_type(type);
        t->set_single_times(single);
        return t;
    };
    auto draw = L({times(1, 5), times(3, 1)});
    // Type 3 is stored and gets replaced, so its count goes from 1 to 0. Type 2 is not stored and
    // is dropped, which leaves the size at 2.
    InventoryRules::PushLotteryTimes(draw, L({times(3, 0), times(2, 9)}));
    ASSERT_EQ(draw->size(), 2u);
    EXPECT_EQ((*draw)[1]->single_times(), 0);

    auto skin = [](int id, int state) {
        auto s = std::make_shared<MessageSkinData>();
        s->set_id(id);
        s->set_state(state);
        return s;
    };
    // Skins 5 and 6 both have state 1; the earlier one in the list wins.
    EXPECT_EQ(InventoryRules::CurrentSkin(L({skin(4, 0), skin(5, 1), skin(6, 1)}))->id(), 5);
    EXPECT_EQ(InventoryRules::CurrentSkin(L({skin(4, 0)})), nullptr);
    EXPECT_EQ(InventoryRules::CurrentSkin(nullptr), nullptr);

    auto photo = [](int id) {
        auto p = std::make_shared<PhotoActionData>();
        p->set_id(id);
        return p;
    };
    auto photos = L({photo(7), photo(1), photo(7), photo(2)});
    // Pushing 7 removes both stored copies, leaving 1 and 2, and appends one at the end. Nothing
    // matches 5, so it is simply appended after it.
    InventoryRules::PushPhotoActions(photos, L({photo(7), photo(5)}));
    EXPECT_EQ(ids(photos), (std::vector<int>{1, 2, 7, 5}));
}
