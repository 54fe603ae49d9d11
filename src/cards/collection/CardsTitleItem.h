#pragma once
// A title row of the collection's lists: it keeps its row data as every row does.
#include "ui/widgets/ItemDataView.h"

namespace Norvane {

class CardsTitleItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "CardsTitleItem";
    std::string ComponentName() const override { return TypeName; }
};

}  // namespace Norvane
