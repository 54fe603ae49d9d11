/*
 * Fills in the opener's defaults and turns the text of a recorded play into choice indexes.
 */
#include "story/spd/StandingPicDialogPanelData.h"

#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "protocol/SprotoType/SPDialogData.h"

namespace Norvane {

StandingPicDialogPanelData::StandingPicDialogPanelData() : bg_id(TimeManager::CurrentDateTime().Hour()) {}

std::optional<std::vector<int>> StandingPicDialogPanelData::GetRecord() const {
    if (!record) return std::nullopt;
    // Text without digits gives an empty list, not nullopt; "1,12" gives 1, 1, 2.
    std::vector<int> picks;
    for (char c : record->data())
        if (c >= '0' && c <= '9') picks.push_back(c - '0');
    return picks;
}

}  // namespace Norvane
