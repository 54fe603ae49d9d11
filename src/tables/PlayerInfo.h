#pragma once
// The local default profile: a player record built from the tables alone (the server-driven
// player service keeps its own record and never reads this one).
#include "tables/CharacterModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvane {

struct PlayerInfo {
    std::int64_t UserId = 0;
    std::string Name;
    int Diamond = 0;
    int Gold = 0;
    int Dust = 0;
    int curHP = 0;
    int maxHP = 0;
    std::int64_t nextCovertyHP = 0;
    int CurCharacter = 0;
    std::vector<CharacterInfo> Characters;

    // User 1000001 "默认玩家" with 100 diamonds and 100 gold, no dust, character 1, energy and
    // energy limit from constant 1010, and the characters' default records.
    void LoadDefault();
    // A server record does not change the local default profile.
    template <class PlayerDataT>
    void UpdateData(const PlayerDataT&) {}
};

}  // namespace Norvane
