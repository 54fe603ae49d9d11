/*
 * Binds the goods columns to their table and answers price and group queries from its rows.
 */
#include "shop/GoodsModel.h"

#include "engine/Log.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Goods, GoodsTable, id, name, chr, typeMain, typeSub, rarity, descTypeid, goodsDesc, rewardId,
                     priceType, typeSale, activeTime, inactiveTime, priceBefore, priceNow, priceOnsale,
                     defaultUnlockState, unlockDesc, estimateState, estimateId, buyLimit, levelcardThreshold, weight,
                     sortPriority, loveGoods, multiBuy, amountTag, isAvailable)

int GoodsModel::GetGoodsPrice(int goodsId) const {
    const Goods* row = GetGoodsById(goodsId);
    if (!row) {
        Engine::Log::Warn("no goods row {0}", goodsId);
        return 0;
    }
    // This is `priceNow` even while the offer is on sale; `priceOnsale` is not considered.
    return row->priceNow;
}

// The pointers lead to the table's own rows, not to copies, so they hold only while those rows
// stay in place.
std::vector<const Goods*> GoodsModel::GetGoodsByType(int typeMain, int typeSub) const {
    std::vector<const Goods*> rows;
    for (const Goods& row : Rows())
        if (row.typeMain == typeMain && row.typeSub == typeSub) rows.push_back(&row);
    return rows;
}

}  // namespace Norvane
