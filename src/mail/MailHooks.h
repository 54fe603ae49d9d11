#pragma once
// What the mail folder's screens read of the features above it: the bag's item cells and the
// bag's counts (the item feature). Each entry is filled by its feature when it installs; an unset
// entry answers "none": a cell is shown but left as its template has it, the bag holds nothing.
// Kept in a singleton, so every test world starts without them.
#include "core/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}
namespace SprotoType {
class ItemData;
}

namespace Norvane {

class MailHooks : public Singleton<MailHooks> {
    NORVANE_SINGLETON(MailHooks);

public:
    // Fills an item cell of a screen (the bag's cell: picture, rarity frame, character plate,
    // count). With isDetailView the cell's own button is hidden and the count always written.
    std::function<void(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView, bool fromBag)>
        showItemCell;
    // The count of the bag's first entry of that item; none when the bag has no such entry.
    std::function<std::optional<std::int64_t>(int itemId)> bagItemCount;

    // The entries asked safely: an unset or failing entry gives the "none" answer.
    static void ShowItemCell(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView,
                             bool fromBag);
    static std::optional<std::int64_t> BagItemCount(int itemId);

private:
    MailHooks() = default;
};

}  // namespace Norvane
