#pragma once
// The share pictures per share id, "Data/Table/ShareTable": `texiconId` lists the TexIcon ids
// (';'-separated) of which one is shared when the caller passes no picture; `docId` is carried.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct Share {
    int id = 0;
    std::string texiconId;
    std::string docId;
};
using ShareTable = TableOf<Share>;
NORVANE_DECLARE_TABLE(Share);

class ShareModel : public TableModel<ShareModel, Share> {
public:
    // The first row of that id in table order, or null.
    const Share* GetShareById(int id) const { return FindById(id); }
};

}  // namespace Norvane
