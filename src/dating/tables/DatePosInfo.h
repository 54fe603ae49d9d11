#pragma once
// A place the date player offers: the main-map place and its name.
#include <string>

namespace Norvane {

struct DatePosInfo {
    int posId = 0;
    std::string posName;
};

}  // namespace Norvane
