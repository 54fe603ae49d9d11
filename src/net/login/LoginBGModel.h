#pragma once
// The login-background table ("Data/Table/LoginBGTable"): which texture-icon row pictures each
// background of the splash view. The accessor is made and loaded on first use and kept for the
// process; a table that could not be read is not kept, so the next use tries again.
#include "ui/resources/FileUtility.h"

#include <string>
#include <vector>

namespace Norvane {

struct LoginBG {
    int id = 0;
    int texiconID = 0;  // a row of the texture-icon table, whose picName names the picture
};

struct LoginBGTable {
    std::vector<LoginBG> TableData;
};

bool ReadJson(const std::string& text, LoginBGTable& out, JsonReadError& error);

class LoginBGModel {
public:
    static LoginBGModel& Instance();

    LoginBGTable SData;

    // A row drawn uniformly at random; nullptr when the table has no rows.
    const LoginBG* GetBgByRandom() const;
    // The first row, in file order, with that id; nullptr when none has it.
    const LoginBG* GetLoginBGById(int id) const;

private:
    LoginBGModel() = default;
    bool loaded_ = false;
};

}  // namespace Norvane
