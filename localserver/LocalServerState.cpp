#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

LocalServerState::LocalServerState()
    : player(std::make_shared<SprotoType::PlayerData>()),
      items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>()) {}

bool LocalServerState::Keep(KeptDocument document) {
    for (const KeptDocument& kept : kept_)
        if (kept.name == document.name) return false;
    kept_.push_back(std::move(document));
    return true;
}

}  // namespace Norvane
