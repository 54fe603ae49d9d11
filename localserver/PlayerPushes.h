#pragma once
// The pushes of a change to the player's profile: only the fields given travel, and the client
// merges them into the profile it holds.
//
//   auto part = std::make_shared<SprotoType::CharacterData>();
//   part->set_id(chr);
//   part->set_cp_state(1);
//   PushCharacterChange(call, part);
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvane {

// A profile push carrying what changed.
inline void PushPlayerChange(LocalServerCall& call, std::shared_ptr<SprotoType::PlayerData> changed) {
    SprotoType::PUpdatePlayerData::request push;
    push.set_data(std::move(changed));
    call.Push<SprotoType::PUpdatePlayerData>(push);
}

// A profile push carrying one changed character record.
inline void PushCharacterChange(LocalServerCall& call, std::shared_ptr<SprotoType::CharacterData> changed) {
    auto data = std::make_shared<SprotoType::PlayerData>();
    data->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, std::move(changed)));
    PushPlayerChange(call, std::move(data));
}

}  // namespace Norvane
