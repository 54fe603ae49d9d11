/*
 * Lists the hidden-object table's columns, one per field of `HideAndSeek`.
 */
#include "navigation/HideAndSeekModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(HideAndSeek, HideAndSeekTable, id, map, pos, rotation, resource, rate, randomReward)

}  // namespace Norvane
