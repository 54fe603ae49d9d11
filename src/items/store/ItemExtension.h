#pragma once
// The pictures of an item row, drawn the same way on every screen: its icon, the frame of its
// rarity and the badge of its character; and the row of an entry's item id.
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Image;
struct Sprite;
}

namespace Norvane {

struct Item;

class ItemExtension {
public:
    // The sprite of texture icon `icon`.
    static std::shared_ptr<const Engine::Sprite> GetItemIcon(const Item& item);
    // The rarity frame: texture icon `rare` + 10.
    static std::shared_ptr<const Engine::Sprite> GetItemBg(const Item& item);
    // The character badge: texture icon `chr` + 100.
    static std::shared_ptr<const Engine::Sprite> GetItemCharacterIcon(const Item& item);
    // Type 1, subtype 1: the item stands for a story card.
    static bool IsCardItem(const Item& item);

    // The date the item stops being valid: its `timeValid` when that reads as a date.
    static std::optional<DateTime> ValidUntil(const Item& item);
    // "该道具将在2020年01月02日08:00失效"
    static std::string ValidUntilText(const DateTime& until);
    // The expiry line of an item at `now`: the date while a minute or more remains, "该道具已经失效"
    // from a minute before it until 730 days after it, nothing later or without a date.
    static std::optional<std::string> ExpiryLine(const Item& item, const DateTime& now);

    // The row of an item id, or null. A missing row is named in one warning per item id, and
    // the entry is then left out by the caller.
    static const Item* FindRow(int itemId);
    // Shows the sprite in the image (none clears it), at the sprite's own size when asked.
    static void SetSprite(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite,
                          bool nativeSize);
};

}  // namespace Norvane
