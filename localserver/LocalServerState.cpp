#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

LocalServerState::LocalServerState()
    : player(std::make_shared<SprotoType::PlayerData>()),
      items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>()) {}

}  // namespace Norvane
