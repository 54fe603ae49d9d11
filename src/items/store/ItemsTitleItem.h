#pragma once
// The heading row above item sections in long lists; its look is all in its template
// ("ItemsTitleItem").
#include "ui/widgets/ItemDataView.h"

namespace Norvane {

class ItemsTitleItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "ItemsTitleItem";

    std::string ComponentName() const override { return "ItemsTitleItem"; }
    void SetItemData(const std::any& data, int index, int curIdx) override {
        ItemDataView::SetItemData(data, index, curIdx);
    }
    void Clear() {}
};

}  // namespace Norvane
