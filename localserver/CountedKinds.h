#pragma once
// The kinds of goal-board goal (GoalCounts.h) and of event task (EventTasks.h) that some module of
// the local server counts: a goal or a task row of another kind never completes. A kind is counted
// when some module reports a deed (ReportDeed, Deeds.h) that the goal board's or the event tasks'
// table of deeds (kGoalKindsOfDeeds, kEventTaskKindsOfDeeds) gives that kind; it joins its list
// with the first such deed reported and leaves it with the last. The world check
// (app/testing/WorldCheck.h) holds the content's goal and task rows to these lists, and these
// lists to the deeds reported and the tables.
#include "localserver/EventTasks.h"
#include "localserver/GoalCounts.h"

namespace Norvane {

inline constexpr GoalKind kCountedGoalKinds[] = {
    GoalKind::Chat,      GoalKind::ReadCard, GoalKind::Date,   GoalKind::Gift,
    GoalKind::Resonance, GoalKind::DeepDive, GoalKind::Outfit, GoalKind::Battle,
};

inline constexpr EventTaskKind kCountedEventTaskKinds[] = {
    EventTaskKind::Date,     EventTaskKind::ReadStory, EventTaskKind::Gift,       EventTaskKind::CardDraw,
    EventTaskKind::Chat,     EventTaskKind::LoginDay,  EventTaskKind::BeastStage, EventTaskKind::Resonance,
};

}  // namespace Norvane
