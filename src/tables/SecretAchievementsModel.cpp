/*
 * Binds the row's five fields to table members of the same names.
 */
#include "tables/SecretAchievementsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SecretAchievements, SecretAchievementsTable, id, chr, type, value, reward)

}  // namespace Norvane
