/*
 * Lists the LoginScene fields that form its table schema.
 */
#include "tables/LoginSceneModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LoginScene, LoginSceneTable, id, desc, timeSection, res)

}  // namespace Norvane
