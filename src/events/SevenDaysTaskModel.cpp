#include "events/SevenDaysTaskModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SevenDaysTask, SevenDaysTaskTable, id, type, valueType, value, reward, desc, days)

}  // namespace Norvane
