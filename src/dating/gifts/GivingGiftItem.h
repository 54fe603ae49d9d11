#pragma once
// One cell of the gift grid: the bag's item cell below it (child "bagItem") draws the gift and
// its selection mark "choose"; the cell's click data is that mark's transform.
#include "items/store/BagPanelBagItem.h"
#include "ui/widgets/ItemDataView.h"

namespace Norvane {


class GivingGiftItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "GivingGiftItem";

    std::string ComponentName() const override { return TypeName; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    BagPanelBagItem* bagItem() const { return bagItem_.Get(); }

private:
    void Bind();
    Engine::Ref<BagPanelBagItem> bagItem_;
};

}  // namespace Norvane
