#pragma once
// The distribution channel the build runs under (fixed at start-up by the platform bridge).
#include <string>

namespace Norvane {

enum class ChannelType : int {
    None = -1,
    Norvane = 0,  // the maker's own channel
    AppStore = 1,
    GooglePlay = 2,
    StoreChannel3 = 3,  // a game store's own channel
    HuaWei = 4,
    OPPO = 5,
    VIVO = 6,
    XiaoMi = 7,
    Bilibili = 8,
    Meizu = 9,
    Qihoo = 10,
    Samsung = 11,
    Baidu = 12,
    UC = 13,
    Lenovo = 14,
    Coolpad = 15,
    Jinli = 16,
    Nubia = 17,
    Tencent = 18,
    StoreChannel19 = 19,  // a second game store's own channel
    Meitu = 20,
    FTNN = 21,
};

// The value's name ("HuaWei"); the number in decimal for a value that has none.
std::string ChannelTypeName(ChannelType value);

}  // namespace Norvane
