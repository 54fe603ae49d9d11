#pragma once
// The goal board's goals as the local server counts them. The kind of act a goal asks for is the
// type of its row of the client's TaskCard table (a column the client does not read), its value
// the number of acts, or for a resonance goal the resonance to reach; the kinds done with one
// character (chat, reading, date, gift, resonance) count only with the goal's roleId, the others
// with anyone.
//
// The board hears the deeds the modules report (Deeds.h) and counts each as the kinds its table
// below names; the player module completes the goals on the board (records in state 0) that have
// reached their value, with a task push.
#include "localserver/Deeds.h"

namespace Norvane {

enum class GoalKind {
    Chat = 1,       // a chat with the character finished
    ReadCard = 2,   // a story card of the character read to its end
    Date = 3,       // a date with the character kept
    Gift = 4,       // a gift given to the character
    Resonance = 5,  // the character's resonance reached the value
    DeepDive = 6,   // a reading (a deep dive) finished, whoever's card
    Outfit = 7,     // an outfit collected
    Battle = 8,     // a card battle played
};

struct GoalKindOfDeed {
    Deed deed;
    GoalKind kind;
};

// The goal kinds each deed counts as, in the order they are counted.
inline constexpr GoalKindOfDeed kGoalKindsOfDeeds[] = {
    {Deed::Chat, GoalKind::Chat},
    {Deed::CardRead, GoalKind::ReadCard},
    {Deed::CardRead, GoalKind::DeepDive},
    {Deed::DateKept, GoalKind::Date},
    {Deed::Gift, GoalKind::Gift},
    {Deed::Resonance, GoalKind::Resonance},
    {Deed::Outfit, GoalKind::Outfit},
    {Deed::Battle, GoalKind::Battle},
};

// `count` acts of that kind, done with the character (0: with nobody in particular).
void CountGoal(LocalServerCall& call, GoalKind kind, int chr, int count = 1);
// A value the character now has (the resonance): the goals of that kind it reaches are done.
void ReachGoal(LocalServerCall& call, GoalKind kind, int chr, int value);

// The board's listener of the deeds (DeedReports).
inline void CountDeedOnGoalBoard(LocalServerCall& call, Deed deed, int chr, int amount) {
    for (const GoalKindOfDeed& row : kGoalKindsOfDeeds) {
        if (row.deed != deed) continue;
        if (MeasuresValue(deed))
            ReachGoal(call, row.kind, chr, amount);
        else
            CountGoal(call, row.kind, chr, amount);
    }
}

}  // namespace Norvane
