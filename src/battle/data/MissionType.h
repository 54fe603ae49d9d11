#pragma once
// The modes of the card battle. Every "type" or "mode" of the battle tables, the board layouts,
// the rules and the opponents takes these values.
namespace Norvane {

enum class MissionType : int {
    HealingSpace = 1,  // capture rule; heals an infected card
    Cognize = 2,       // value rule on the middle column
    Memory = 3,        // value rule on the middle row
    Dreamland = 4,     // capture rule, per character
};

}  // namespace Norvane
