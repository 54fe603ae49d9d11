#pragma once
// A dream meeting the player has unlocked on this device, and the saved form of the list.
#include <vector>

namespace Norvane {

struct DreamDungonData {
    int dlgId = 0;  // the phone-chat dialogue
    int state = 0;  // 0 unlocked, 1 done
    bool operator==(const DreamDungonData&) const = default;
};

struct DreamDungonDataList {
    std::vector<DreamDungonData> dreamDungonDataList;
};

}  // namespace Norvane
