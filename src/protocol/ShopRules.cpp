/*
 * Applies pushed shop and top-up records to the stored ones and answers whether a pack is on offer
 * or sold out. Shop goods are sorted onto pages and matched by idx, while the top-up pushes match
 * by id. Gift bags and diamond offers share one template that copies a single field into each
 * match, whereas limit bags are swapped whole. Lists hold shared pointers, so a record placed in
 * one is the pushed object itself.
 */
#include "protocol/ShopRules.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ShopData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"

namespace Norvane {

using namespace SprotoType;

int ShopRules::PushGoods(ShopData* shop, const sproto::RecordList<GoodsData>& goods,
                         const std::function<int(int)>& typeMainOf) {
    if (!shop || !goods || !typeMainOf) return 0;
    using Getter = const sproto::RecordList<GoodsData>& (ShopData::*)() const;
    using Setter = void (ShopData::*)(sproto::RecordList<GoodsData>);
    struct Page {
        Getter get;
        Setter set;
    };
    // The order is the page number minus 1, so typeMain 3 picks pages[2], catshop. A new page
    // needs an entry here and a wider range check below.
    static const Page pages[] = {
        {&ShopData::recommend, &ShopData::set_recommend}, {&ShopData::fashion, &ShopData::set_fashion},
        {&ShopData::catshop, &ShopData::set_catshop},     {&ShopData::random, &ShopData::set_random},
        {&ShopData::dust, &ShopData::set_dust},
    };
    int placed = 0;
    for (const auto& g : *goods) {
        if (!g) continue;
        const int type = typeMainOf(g->id());
        if (type < 1 || type > 5) continue;
        const Page& page = pages[type - 1];
        // This copies the list pointer, not the goods. It is set back afterwards so that the page
        // refers to whichever list the helper leaves in it.
        sproto::RecordList<GoodsData> list = (shop->*page.get)();
        ListRules::ReplaceOrAppendBy(list, g, [](const GoodsData& x) -> int64_t { return x.idx(); });
        (shop->*page.set)(list);
        ++placed;
    }
    return placed;
}

bool ShopRules::NoPackOffer(const TimeLimitPackData* pack) {
    // The null checks must come first, as the later tests dereference. A pack_data that is present
    // but empty also means no offer.
    return !pack || pack->state() < 0 || !pack->pack_data() || pack->pack_data()->empty();
}

namespace {

// Every stored record with the pushed id takes the pushed field; none matched: appended.
template <class T, class Take>
void PushToEvery(const sproto::RecordList<T>& list, const std::shared_ptr<T>& pushed, Take take) {
    if (!list || !pushed) return;
    bool matched = false;
    // The loop goes on after a match, so two held records with the same id both take the field.
    // The pushed object is appended only after the whole list has been searched.
    for (const auto& held : *list) {
        if (!held || held->id() != pushed->id()) continue;
        take(*held, *pushed);
        matched = true;
    }
    if (!matched) list->push_back(pushed);
}

}  // namespace

void ShopRules::PushGiftBag(const sproto::RecordList<TopUpGiftBagData>& list, const std::shared_ptr<TopUpGiftBagData>& pushed) {
    PushToEvery(list, pushed, [](TopUpGiftBagData& held, const TopUpGiftBagData& p) { held.set_left_times(p.left_times()); });
}

void ShopRules::PushDiamondShop(const sproto::RecordList<TopUpDiamondShopData>& list,
                                const std::shared_ptr<TopUpDiamondShopData>& pushed) {
    PushToEvery(list, pushed, [](TopUpDiamondShopData& held, const TopUpDiamondShopData& p) { held.set_state(p.state()); });
}

void ShopRules::PushLimitBag(const sproto::RecordList<TopUpLimitBagData>& list, const std::shared_ptr<TopUpLimitBagData>& pushed) {
    if (!list || !pushed) return;
    // Taking the element by reference makes the assignment replace the slot in the list, and its
    // position stays the same.
    for (auto& e : *list)
        if (e && e->id() == pushed->id()) e = pushed;
}

bool ShopRules::EventPackSoldOut(const TopUpActivityData& pack, int totalLimit, int extraData) {
    // A limit of 0 or less switches its check off. With totalLimit 10 and total_left_times 0 the
    // pack is sold out whatever left_times says; with both limits 0 it never is.
    return (totalLimit > 0 && pack.total_left_times() < 1) || (extraData > 0 && pack.left_times() < 1);
}

} // namespace Norvane
