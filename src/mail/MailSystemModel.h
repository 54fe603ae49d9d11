#pragma once
// The system mails of the content: sender, title, text, reward and send time per mail kind. The
// mail service and screens show only what the server's mail records carry; the table is kept for
// the content that names it.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct MailSystem {
    int id = 0;
    int type = 0;
    std::string sender;
    std::string title;
    std::string content;
    int reward_id = 0;
    int time = 0;
};
using MailSystemTable = TableOf<MailSystem>;
NORVANE_DECLARE_TABLE(MailSystem);

class MailSystemModel : public TableModel<MailSystemModel, MailSystem> {
public:
    const MailSystem* GetMailSystemById(int id) const { return FindById(id); }
};

}  // namespace Norvane
