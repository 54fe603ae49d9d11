#pragma once
// How the player logged in (set by the login state machine; the device report writes the name).
#include <string>

namespace Norvane {

enum class LoginType : int {
    None = -1,
    WeChat = 0,
    QQ = 1,
    Account = 2,
    GameCenter = 3,
    Google = 4,
    Facebook = 5,
    HuaWei = 6,
    OPPO = 7,
    VIVO = 8,
    XiaoMi = 9,
    Bilibili = 10,
    Meizu = 11,
    Qihoo = 12,
    Samsung = 13,
    Baidu = 14,
    UC = 15,
    Lenovo = 16,
    Coolpad = 17,
    Jinli = 18,
    Nubia = 19,
    Tencent_QQ = 20,
    Tencent_WX = 21,
    Apple = 1000,
};

std::string LoginTypeName(LoginType value);

}  // namespace Norvane
