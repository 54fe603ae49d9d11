#pragma once
// The binding table of a scene's run-time timeline binding: the bindings PlayDirector applies
// and one character binding that nothing reads.
#include "story/timeline/DynamicTimelineData.h"

#include <vector>

namespace Norvane {

struct DSTimelineData {
    std::vector<DynamicTimelineData> OtherBindingDatas;
    DynamicTimelineData chrBindingData;
};

}  // namespace Norvane
