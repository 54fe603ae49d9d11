#pragma once
// A bag entry as a plain record (entry uid, item id, count). Kept for content that names it.
namespace Norvane {

struct BagItemInfo {
    int BagId = 0;
    int itemId = 0;
    int count = 0;

    BagItemInfo() = default;
    BagItemInfo(int bagId, int id, int itemCount) : BagId(bagId), itemId(id), count(itemCount) {}
};

}  // namespace Norvane
