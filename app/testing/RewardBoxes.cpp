/*
 * Closes the shown reward box through console commands, and reads the queued ones straight from
 * the pop-up manager, leaving the queue as it is.
 */
#include "app/testing/RewardBoxes.h"

#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"

#include <memory>

namespace Norvane::App {

std::string CloseRewardBox(EndToEnd& e2e, double wait) {
    if (!e2e.StepUntil([] { return OnTop("RewardPanel"); }, wait)) return {};
    // Listed before the click, while the box is still up; the click's own output is dropped.
    const std::string listed = e2e.Run("step 2");
    e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    return listed;
}

std::vector<std::vector<int>> WaitingRewardBoxes() {
    std::vector<std::vector<int>> out;
    for (const Norvane::PopWndParam& p : Norvane::PopWndManager::Instance()->waiting())
        if (auto d = std::dynamic_pointer_cast<Norvane::RewardPanelData>(p.uiPanelData)) {
            std::vector<int> counts;
            for (const auto& item : d->info.mItems) counts.push_back(item.count);
            out.push_back(counts);
        }
    return out;
}

std::map<int, long long> WaitingRewardTotals() {
    // A new id starts at zero: boxes holding 5 and 3 of one item total 8.
    std::map<int, long long> totals;
    for (const Norvane::PopWndParam& p : Norvane::PopWndManager::Instance()->waiting())
        if (auto d = std::dynamic_pointer_cast<Norvane::RewardPanelData>(p.uiPanelData))
            for (const auto& item : d->info.mItems) totals[item.item_id] += item.count;
    return totals;
}

}  // namespace Norvane::App
