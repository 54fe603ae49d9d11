#pragma once
// One picture of a banner strip.
#include <string>

namespace Norvane {

struct BannerInfo {
    int id = 0;          // the event id or the banner id
    std::string res;     // the picture template's full path
    int jumpId = -1;     // the jump of a tap; -1: none
};

}  // namespace Norvane
