/*
 * Registers the five row fields, desc included, for reading by member name.
 */
#include "tables/ShareCodeRequestModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ShareCodeRequest, ShareCodeRequestTable, id, type, value, reward, desc)

}  // namespace Norvane
