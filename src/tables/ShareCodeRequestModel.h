/*
 * Members a table row leaves out stay at zero or empty text. The lookup by id goes through the
 * shared model base and gives null when no row matches.
 */
#pragma once
// Rewards of share codes.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ShareCodeRequest {
    int id = 0;
    int type = 0;
    int value = 0;
    int reward = 0;
    std::string desc;
};
using ShareCodeRequestTable = TableOf<ShareCodeRequest>;
NORVANE_DECLARE_TABLE(ShareCodeRequest);

class ShareCodeRequestModel : public TableModel<ShareCodeRequestModel, ShareCodeRequest> {
public:
    const ShareCodeRequest* GetShareCodeRequestById(int id) const { return FindById(id); }
};

}  // namespace Norvane
