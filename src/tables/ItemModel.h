#pragma once
// The item catalogue: everything a player can own. Operations over owned items take any record
// with the fields `item_uid`, `item_id` and `count` (the server's item record, or ItemStack).
#include "ui/resources/TableModel.h"

#include <cstdint>
#include <functional>

namespace Norvane {

struct Item {
    int id = 0;
    std::string name;
    int chr = 0;
    int type = 0;
    int subtype = 0;
    int priority = 0;
    int conditionRP = 0;
    int icon = 0;
    std::string desc;
    int rare = 0;
    int value = 0;
    bool autoUse = false;
    int effect_1 = 0;
    int effect_2 = 0;
    int effect_3 = 0;
    int effect_4 = 0;
    int maxOverlay = 0;
    int maxUse = 0;
    int numCompose = 0;
    int resultCompose = 0;
    int resultDecompose = 0;
    std::string timeValid;
    std::string effectInvalid;
    bool visible = false;
    std::string skip;
};
using ItemTable = TableOf<Item>;
NORVANE_DECLARE_TABLE(Item);

// An item and a count, as reward bundles give them (`item_uid` 0).
struct ItemStack {
    std::int64_t item_uid = 0;
    int item_id = 0;
    int count = 0;
};

struct Reward;

class ItemModel : public TableModel<ItemModel, Item> {
public:
    const Item* GetItemById(int id) const { return FindById(id); }
    // The lookup used per entry by bags and sorting (the same index).
    const Item* GetItemByIdFast(int id) const { return FindById(id); }

    // False for an empty list; otherwise whether some entry's item is `visible`.
    template <class ItemDataT>
    bool CheckHasVisible(const std::vector<ItemDataT>& itemDatas) const {
        for (const auto& x : itemDatas)
            if (const Item* row = GetItemByIdFast(x.item_id); row && row->visible) return true;
        return false;
    }
    bool CheckHasVisible(const std::vector<Reward>& rewards) const;

    std::vector<const Item*> GetAllNotes() const { return OfKind(7, 1); }
    std::vector<const Item*> GetAllCards() const { return OfKind(1, 1); }
    std::vector<const Item*> GetAllFashions() const { return OfKind(1, 4); }
    std::vector<const Item*> GetAllDetectiveWords() const { return OfKind(7, 47); }
    // The character's fragment item (type 9 subtype 10), or none.
    const Item* GetFragmentItem(int chr) const;
    // Rows whose decimal id or whose name contains `key`, in table order.
    std::vector<const Item*> FuzzySearch(std::string_view key) const;

    // The entries whose item passes `condition`, in order (entries without an item row are left out).
    template <class ItemDataT, class Condition>
    std::vector<ItemDataT> FilterItem(const std::vector<ItemDataT>& items, Condition&& condition) const {
        std::vector<ItemDataT> out;
        for (const auto& x : items)
            if (const Item* row = GetItemByIdFast(x.item_id); row && condition(*row)) out.push_back(x);
        return out;
    }

    // Sort numbers of owned items (larger first): badge 10000, combinable piece 1000, the
    // character part for a chosen character and the item's priority.
    template <class ItemDataT>
    int CalcSortNum(const ItemDataT& x) const { return SortNum(x.item_id, x.item_uid, x.count, 0, false); }
    template <class ItemDataT>
    int GetSortNum(const ItemDataT& x, int _CharacterId) const {
        return SortNum(x.item_id, x.item_uid, x.count, _CharacterId, true);
    }
    // Negative when x sorts first, positive when y does; -1 as a sort number computes it.
    template <class ItemDataT>
    int ComparerItemPriority(const ItemDataT& x, const ItemDataT& y, int _CharacterId, int xSortNum = -1,
                             int ySortNum = -1) const {
        long long xs = xSortNum == -1 ? GetSortNum(x, _CharacterId) : xSortNum + CharacterPart(x.item_id, _CharacterId);
        long long ys = ySortNum == -1 ? GetSortNum(y, _CharacterId) : ySortNum + CharacterPart(y.item_id, _CharacterId);
        return ys < xs ? -1 : (ys > xs ? 1 : 0);
    }

private:
    std::vector<const Item*> OfKind(int type, int subtype) const;
    int SortNum(int itemId, std::int64_t uid, int count, int characterId, bool withCharacter) const;
    int CharacterPart(int itemId, int characterId) const;
};

}  // namespace Norvane
