#pragma once
// The grades the server awards a match test (its review_id): short name and description.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct MTScoreDesc {
    int id = 0;
    int maxScore = 0;
    std::string scoreName;
    std::string scoreDesc;
};
using MTScoreDescTable = TableOf<MTScoreDesc>;
NORVANE_DECLARE_TABLE(MTScoreDesc);

class MTScoreDescModel : public TableModel<MTScoreDescModel, MTScoreDesc> {
public:
    const MTScoreDesc* GetMTScoreDescById(int id) const { return FindById(id); }
};

}  // namespace Norvane
