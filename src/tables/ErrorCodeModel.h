#pragma once
// Server result codes with the message shown to the player.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ErrorCode {
    int id = 0;
    std::string code;
    std::string cnDesc;
    bool client_need_reload = false;  // restart the client once the player closed the message
};
using ErrorCodeTable = TableOf<ErrorCode>;
NORVANE_DECLARE_TABLE(ErrorCode);

class ErrorCodeModel : public TableModel<ErrorCodeModel, ErrorCode> {
public:
    const ErrorCode* GetErrorCodeById(int id) const { return FindById(id); }
};

}  // namespace Norvane
