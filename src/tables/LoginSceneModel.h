#pragma once
// Backgrounds of the login scene by time of day.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct LoginScene {
    int id = 0;
    std::string desc;
    std::string timeSection;
    std::string res;
};
using LoginSceneTable = TableOf<LoginScene>;
NORVANE_DECLARE_TABLE(LoginScene);

class LoginSceneModel : public TableModel<LoginSceneModel, LoginScene> {
public:
    const LoginScene* GetLoginSceneById(int id) const { return FindById(id); }
    const std::vector<LoginScene>& GetLoginScenes() const { return Rows(); }
};

}  // namespace Norvane
