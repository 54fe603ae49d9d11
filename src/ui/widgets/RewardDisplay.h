#pragma once
// How received rewards are shown: a toast per item, the reward box, and the item-table facts that
// tell a card (shown on the new-card screen instead of a toast) from other items. Provided by the
// items feature.
#include "core/ports/Ports.h"
#include "ui/widgets/RewardItem.h"

#include <optional>
#include <vector>

namespace Norvane {

// The item-table facts the reward split needs.
struct RewardItemRow {
    int type = 0;
    int subtype = 0;
    int effect_1 = 0;
};

class RewardDisplay {
public:
    static constexpr PortInfo port{"RewardDisplay", "items", PortNeed::Required, {}};
    virtual ~RewardDisplay() = default;
    // Shows one item as a reward toast.
    virtual void ShowToast(const RewardItem& item) = 0;
    // Shows the items together in the reward box.
    virtual void ShowBox(const std::vector<RewardItem>& items) = 0;
    // The item's table facts; none when the item has no row.
    virtual std::optional<RewardItemRow> Row(int itemId) = 0;
};

}  // namespace Norvane
