/*
 * Lists the Photo fields that form its table schema.
 */
#include "tables/PhotoModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Photo, PhotoTable, id, chr, poseid, num, islover, lovevalue)

}  // namespace Norvane
