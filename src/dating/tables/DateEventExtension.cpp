/*
 * Resolves an event's place through the main map's table, using only the row's pos.
 */
#include "dating/tables/DateEventExtension.h"

#include "dating/tables/DateEventModel.h"
#include "navigation/MainMapModel.h"

namespace Norvane {

std::string DateEventExtension::GetPosName(const DateEvent& dateEvent) {
    return MainMapModel::Instance().GetPlaceName(dateEvent.pos);
}

}  // namespace Norvane
