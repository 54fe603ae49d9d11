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

#include <vector>

namespace Norvane::App {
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
        // Swipe one row: from the last row in reach onto the one before it (towards later rows),
        // or from the first onto the next. A swipe across the whole list overshoots a row near
        // its middle, back and forth.
        std::vector<const Engine::LoopListViewItem*> inReach;
        for (int at = 0; at < rows->shownItemCount(); ++at)
            if (const Engine::LoopListViewItem* row = rows->GetShownItemAt(at); InReach(row)) inReach.push_back(row);
        if (inReach.size() < 2) break;
        const bool later = index > inReach.back()->itemIndex();
        const Engine::LoopListViewItem* from = later ? inReach.back() : inReach.front();
        const Engine::LoopListViewItem* to = later ? inReach[inReach.size() - 2] : inReach[1];
        out += e2e.Run("drag " + ConsoleFrontEnd::PathOf(from->gameObject()) + " " + ConsoleFrontEnd::PathOf(to->gameObject()) +
                       "\nstep 1");
    }
    Engine::LoopListViewItem* row = rows->GetShownItemByItemIndex(index);
    if (!InReach(row)) return out + "\n(the row of event " + std::to_string(eventId) + " never came into reach)";
    return out + e2e.Run("click " + ConsoleFrontEnd::PathOf(row->gameObject()) + "\nstep 1");
}

}  // namespace Norvane::App
