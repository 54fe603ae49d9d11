#pragma once
// One row of the healing space's list: a rarity group's title (type 0 modern, 1 SSR, 2 SR, 3 R,
// with the group's row count), a row of up to three healing stages (type -1, in table order) or a
// spacer (-999, 24.16 high).
#include "ui/widgets/ItemDataView.h"

#include <vector>

namespace Norvane {

struct Mission;

class CGHealingListData : public ICellHeight {
public:
    static constexpr int kStages = -1;
    static constexpr int kSpacer = -999;
    static constexpr float kSpacerHeight = 24.16f;

    int type = 0;
    int childCount = 0;
    std::vector<const Mission*> missionData;

    float ItemHeight() const override { return itemHeight_; }
    void SetItemHeight(float height) override { itemHeight_ = height; }

private:
    float itemHeight_ = 0;
};

}  // namespace Norvane
