/*
 * Gives a new state its own player record and item list, and registers kept documents by name.
 */
#include "localserver/LocalServerState.h"

#include "localserver/ItemEntries.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

LocalServerState::LocalServerState()
    : player(std::make_shared<SprotoType::PlayerData>()),
      items(NewItemList()) {}

bool LocalServerState::Keep(KeptDocument document) {
    // A refused document changes nothing; LocalServerSetup::KeepAs then fails the start.
    for (const KeptDocument& kept : kept_)
        if (kept.name == document.name) return false;
    kept_.push_back(std::move(document));
    return true;
}

}  // namespace Norvane
