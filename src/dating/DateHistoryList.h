#pragma once
// The history overlay's list of the sweetheart page and the calendar: the character's past days
// (DateMarkHelp::BuildHistory) shown in a recycling list of EventLogItem rows, one per day;
// rebuilding sets the count with the list back at its start and refreshes the rows shown.
#include "dating/DateMarkHelp.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class DateHistoryList {
public:
    void Bind(Engine::LoopListView* view);
    void Rebuild(int chrId);
    const std::vector<DateMarkHelp::DayList>& days() const { return days_; }
    void Clear();

private:
    Engine::LoopListViewItem* ItemAt(Engine::LoopListView* view, int index);

    Engine::Ref<Engine::LoopListView> view_;
    std::vector<DateMarkHelp::DayList> days_;
};

}  // namespace Norvane
