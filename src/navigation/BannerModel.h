#pragma once
// The shop's banners: the picture under "Prefabs/UI/Store/Banner/", the jump of a tap and when a
// sale banner shows. Row 1002 also drives the main screen's shop sale tag.
#include "ui/resources/TableModel.h"

#include <cstdint>
#include <vector>

namespace Norvane {

struct Banner {
    int id = 0;
    std::string res;   // picture template name
    int type = 0;      // read by nothing
    int effect = 0;    // the jump id of a tap (a Skip row)
    int typeSale = 0;  // 2: only inside the active window; 3: only outside it; else always
    int activeTime = 0;    // server seconds
    int inactiveTime = 0;  // server seconds
};
using BannerTable = TableOf<Banner>;
NORVANE_DECLARE_TABLE(Banner);

class BannerModel : public TableModel<BannerModel, Banner> {
public:
    static constexpr int SaleInside = 2;
    static constexpr int SaleOutside = 3;

    // The table's rows themselves, in file order.
    const std::vector<Banner>& GetBanners() const { return Rows(); }
    const Banner* GetBannerById(int id) const { return FindById(id); }
    // activeTime < serverTime < inactiveTime, both strict.
    static bool IsInActiveWindow(const Banner& row, std::int64_t serverTime);
};

}  // namespace Norvane
