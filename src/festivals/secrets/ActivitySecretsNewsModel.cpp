/*
 * Binds the fields of the news record to the table the model searches.
 */
#include "festivals/secrets/ActivitySecretsNewsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivitySecretsNews, ActivitySecretsNewsTable, id, posName, posDesc, info_1, info_2, newsDesc,
                     answerSp, answerDesc, sort)

}  // namespace Norvane
