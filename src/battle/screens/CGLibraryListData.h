#pragma once
// One row of the deck library's card list: a rarity group's title (type 0 modern, 1 SSR, 2 SR,
// 3 R, with the group's row count), a row of up to three cards (type -1) or a spacer (-999,
// 24.16 high).
#include "ui/widgets/ItemDataView.h"

#include <memory>
#include <vector>

namespace SprotoType {
class DHCardData;
}

namespace Norvane {

class CGLibraryListData : public ICellHeight {
public:
    static constexpr int kCards = -1;
    static constexpr int kSpacer = -999;
    static constexpr float kSpacerHeight = 24.16f;

    int type = 0;
    int childCount = 0;
    std::vector<std::shared_ptr<SprotoType::DHCardData>> cardData;

    float ItemHeight() const override { return itemHeight_; }
    void SetItemHeight(float height) override { itemHeight_ = height; }

private:
    float itemHeight_ = 0;
};

}  // namespace Norvane
