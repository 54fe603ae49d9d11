#pragma once
// What the local game server keeps of the player for the run: the player record (with the
// characters in it), the bag, and one state object per feature that needs more. The sample data
// under the server's data folder fills the player and the bag when the server starts; handlers
// change them as a real server would, so a later request sees what an earlier one did. Nothing
// is saved: every start begins from the sample data.
//
//   struct ShopState { std::map<int, int> bought; };        // in localserver/Shop.cpp
//   ShopState& shop = call.state().Get<ShopState>();         // made empty on first use
//
// Handlers run one at a time with the state locked; outside a handler (a test) use
// LocalGameServer::WithState.
#include "sproto/Types.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace SprotoType {
class PlayerData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class LocalServerState {
public:
    LocalServerState();

    // The player record: never null. Its characters are player->characters().
    std::shared_ptr<SprotoType::PlayerData> player;
    // The bag: never null.
    sproto::RecordList<SprotoType::ItemData> items;

    // A feature's own state, default-constructed on first use and kept for the run.
    template <class T>
    T& Get() {
        std::shared_ptr<void>& slot = features_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> features_;
};

}  // namespace Norvane
