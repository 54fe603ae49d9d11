#pragma once
// The announcements of the announcement board: one web page each, shown on some distribution
// channels within a time window of server time.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct Notice {
    int id = 0;              // also the key of the notice's read flag
    std::string name;        // the label of its tab on the board
    std::string notice;      // the address of its page
    std::string channel;     // "-1": every channel; else channel numbers joined by ';'
    int skipId = -1;         // a Skip row to jump to; -1 none
    bool isAvailable = false;
    int priority = 0;        // not used by the client
    int ActiveTime = 0;      // first second of the window (server time)
    int CloseTime = 0;       // last second of the window
};
using NoticeTable = TableOf<Notice>;
NORVANE_DECLARE_TABLE(Notice);

class NoticeModel : public TableModel<NoticeModel, Notice> {
public:
    const std::vector<Notice>& GetNotices() const { return Rows(); }
    const Notice* GetNoticeById(int id) const { return FindById(id); }
    // In table order, every available notice of the client's channel whose window holds the
    // current server time.
    std::vector<const Notice*> GetValidNotice() const;
};

}  // namespace Norvane
