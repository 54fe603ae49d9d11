#pragma once
// What the mail folder's screens read of the bag: its item cells and its counts. Provided by the
// items feature.
#include "core/ports/Ports.h"

#include <cstdint>
#include <optional>

namespace Engine {
class GameObject;
}
namespace SprotoType {
class ItemData;
}

namespace Norvane {

class MailItemCells {
public:
    static constexpr PortInfo port{"MailItemCells", "items", PortNeed::Required, {}};
    virtual ~MailItemCells() = default;
    // Fills an item cell of a screen (the bag's cell: picture, rarity frame, character plate,
    // count). With isDetailView the cell's own button is hidden and the count always written.
    virtual void ShowItemCell(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView,
                              bool fromBag) = 0;
    // The count of the bag's first entry of that item; none when the bag has no such entry.
    virtual std::optional<std::int64_t> BagItemCount(int itemId) = 0;
};

}  // namespace Norvane
