/*
 * Lists the MailSystem fields that make up the table's schema.
 */
#include "mail/MailSystemModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MailSystem, MailSystemTable, id, type, sender, title, content, reward_id, time)

}  // namespace Norvane
