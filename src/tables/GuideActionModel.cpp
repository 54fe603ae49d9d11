/*
 * Gives the GuideAction table its schema; the row type comes from the header's includes.
 */
#include "tables/GuideActionModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GuideAction, GuideActionTable, id, group, type, subtype, actionType, window, actionPath, talkicon,
                     desc, actionUIData, delay, actionData, arrow, res, next)

}  // namespace Norvane
