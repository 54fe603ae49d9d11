#pragma once
// One step of a guide, as every screen's guide hooks are handed it (UIPanel::HandleGuideStart and
// the others): the row of the guides' step table (tables/GuideActionModel.h), whose fields are
// described there.
#include <string>

namespace Norvane {

struct GuideAction {
    int id = 0;
    int group = 0;
    int type = 0;
    int subtype = 0;
    int actionType = 0;
    std::string window;
    std::string actionPath;
    std::string talkicon;
    std::string desc;
    std::string actionUIData;
    float delay = 0;
    std::string actionData;
    int arrow = 0;
    std::string res;
    int next = 0;
};

}  // namespace Norvane
