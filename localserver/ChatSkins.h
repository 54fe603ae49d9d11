#pragma once
// The chat skins a reward gives on the local server. An item of the client's Item table whose
// effect_1 names a row of the MessageSkin table (type 7, as the chat-skin items of the gifts are)
// stands for that skin: PayItems (PaidItems.h) makes the skin the player's instead of putting the
// item into the bag, and pushes it (PUpdateMessageSkinData), so the skin screen shows it owned at
// once and the login fetch lists it after a restart. A skin is held once: another one of it is
// paid as the item's resultDecompose reward, and the reply shows it with decompose 1; when the row
// names none, another one gives nothing more (and the reply shows it as it is). The player module fills the items from the client's tables when the server
// starts and keeps the owned skins (PlayerRules.h).
//
//   if (const auto* skin = call.state().Peek<ChatSkinItems>().SkinOf(itemId)) ...
#include "localserver/ItemListJson.h"

#include <map>

namespace Norvane {

class LocalServerCall;

struct ChatSkinItems {
    struct Skin {
        int id = 0;            // the MessageSkin row
        ItemList duplicate;    // what another one is paid as (may be null)
    };
    std::map<int, Skin> byItem;  // item id -> the skin it gives

    // The skin the item gives, or null when it is no chat-skin item.
    const Skin* SkinOf(int itemId) const {
        const auto it = byItem.find(itemId);
        return it == byItem.end() ? nullptr : &it->second;
    }
};

// Adds the skin to the player's skins (not in use) and pushes it; false, nothing changed, when the
// player owns it already.
bool GiveChatSkin(LocalServerCall& call, int skinId);

}  // namespace Norvane
