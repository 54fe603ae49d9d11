/*
 * Ties the TimerConfig row's eight fields to its table type.
 */
#include "tables/TimerConfigModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TimerConfig, TimerConfigTable, id, hour, minute, second, interval, progress, desc, timeSection)

}  // namespace Norvane
