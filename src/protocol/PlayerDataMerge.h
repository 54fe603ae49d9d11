#pragma once
// The player profile merge: PlayerData::HandleData merges pushed characters by id (defined in
// PlayerDataMerge.cpp), and PlayerDataMerge::ApplyPush is the player service's step around it.

#include <memory>

namespace SprotoType {
class PlayerData;
}

namespace Norvane {

struct PlayerDataMerge {
    // Merges a pushed profile into the stored one: creates an empty stored profile first when
    // there is none, then pushed.UpdateData(stored). The pushed record's characters end up
    // absent in it (the merge hook clears them).
    static void ApplyPush(std::shared_ptr<SprotoType::PlayerData>& stored, SprotoType::PlayerData& pushed);
};

} // namespace Norvane
