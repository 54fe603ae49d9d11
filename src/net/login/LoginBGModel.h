#pragma once
// The login-background table ("Data/Table/LoginBGTable"): which texture-icon row pictures each
// background of the splash view. A table accessor like every other (ui/resources/TableModel.h);
// the splash view reads it before the hot update has run, so a table that could not be read is
// not kept and the next use tries again.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct LoginBG {
    int id = 0;
    int texiconID = 0;  // a row of the texture-icon table, whose picName names the picture
};
using LoginBGTable = TableOf<LoginBG>;
NORVANE_DECLARE_TABLE(LoginBG);

class LoginBGModel : public TableModel<LoginBGModel, LoginBG> {
public:
    // A row drawn uniformly at random; nullptr when the table has no rows.
    const LoginBG* GetBgByRandom() const;
    // The first row, in file order, with that id; nullptr when none has it.
    const LoginBG* GetLoginBGById(int id) const { return FindById(id); }

    static bool RetriesAfter(LoadStatus status) { return status != LoadStatus::Loaded; }
};

}  // namespace Norvane
