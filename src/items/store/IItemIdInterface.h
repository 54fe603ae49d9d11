#pragma once
// A row that reports the item it stands for (read by ShowItemInfo on the same object).
namespace Norvane {

class IItemIdInterface {
public:
    virtual ~IItemIdInterface() = default;
    virtual int ItemId() const = 0;
};

}  // namespace Norvane
