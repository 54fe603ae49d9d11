#include "app/testing/EventList.h"

#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "events/ActivityPanel.h"
#include "protocol/SprotoType/ActivityData.h"
#include "ui/panels/UIMgr.h"

#include <algorithm>
#include <vector>

namespace norvane {
namespace {

using namespace Norvane;

constexpr int kMostSwipes = 12;

// A tap at the row's centre reaches the row (or a part of it).
bool InReach(const Engine::LoopListViewItem* row) {
    if (!row || !row->gameObject()->activeInHierarchy()) return false;
    const ConsoleFrontEnd::Reach reach = ConsoleFrontEnd::ReachOf(*row->gameObject());
    if (!reach.problem.empty() || !reach.onTop) return false;
    for (Engine::Transform* t = reach.onTop->transform(); t; t = t->parent())
        if (t == row->transform()) return true;
    return false;
}

}  // namespace

std::string OpenEventFromList(EndToEnd& e2e, int eventId) {
    std::string out = e2e.Run("step 1\nclick banner/button\nstep 2");
    ActivityPanel* list = UIMgr::GetPanel<ActivityPanel>();
    if (!list || !list->loopListView()) return out + "\n(no event list)";
    int index = -1;
    for (std::size_t i = 0; i < list->allActivity().size(); ++i)
        if (list->allActivity()[i]->id() == eventId) index = static_cast<int>(i);
    if (index < 0) return out + "\n(no row for event " + std::to_string(eventId) + ")";
    Engine::LoopListView* rows = list->loopListView();
    for (int swipe = 0; swipe < kMostSwipes && !InReach(rows->GetShownItemByItemIndex(index)); ++swipe) {
        // The rows in reach, by their place in the list.
        std::vector<const Engine::LoopListViewItem*> reach;
        for (int at = 0; at < rows->shownItemCount(); ++at)
            if (const Engine::LoopListViewItem* row = rows->GetShownItemAt(at); InReach(row)) reach.push_back(row);
        std::sort(reach.begin(), reach.end(), [](auto* a, auto* b) { return a->itemIndex() < b->itemIndex(); });
        if (reach.size() < 2) break;
        // Swipe by as many rows as the event's row still lies away (at most the rows in reach): the
        // list glides on after the finger lifts, so a full swipe for a near row carries it past.
        const int first = reach.front()->itemIndex();
        const int last = reach.back()->itemIndex();
        const bool later = index > last;
        const int away = later ? index - last : first - index;
        if (away <= 0) break;
        const int rowsToMove = std::min<int>(away, static_cast<int>(reach.size()) - 1);
        const Engine::LoopListViewItem* from = later ? reach.back() : reach.front();
        const Engine::LoopListViewItem* to =
            later ? reach[reach.size() - 1 - rowsToMove] : reach[static_cast<std::size_t>(rowsToMove)];
        out += e2e.Run("drag " + ConsoleFrontEnd::PathOf(from->gameObject()) + " " + ConsoleFrontEnd::PathOf(to->gameObject()) +
                       "\nstep 1");
    }
    Engine::LoopListViewItem* row = rows->GetShownItemByItemIndex(index);
    if (!InReach(row)) return out + "\n(the row of event " + std::to_string(eventId) + " never came into reach)";
    return out + e2e.Run("click " + ConsoleFrontEnd::PathOf(row->gameObject()) + "\nstep 1");
}

}  // namespace norvane
