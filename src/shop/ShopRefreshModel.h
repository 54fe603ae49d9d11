#pragma once
// The manual refreshes of the store's mystery page: row `id` is the price in diamonds
// (`refPrice`, below 1 free) of the id-th refresh of the day. The number of rows is the number
// of manual refreshes offered.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ShopRefresh {
    int id = 0;
    int refPrice = 0;
};
using ShopRefreshTable = TableOf<ShopRefresh>;
NORVANE_DECLARE_TABLE(ShopRefresh);

class ShopRefreshModel : public TableModel<ShopRefreshModel, ShopRefresh> {
public:
    int GetTotalRefreshTime() const { return static_cast<int>(Rows().size()); }
    const ShopRefresh* GetShopRefreshById(int id) const { return FindById(id); }
};

}  // namespace Norvane
