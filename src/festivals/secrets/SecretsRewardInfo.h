#pragma once
// One row of the milestone screen: its 1-based number and the collect and reveal milestones of
// that position.
#include "festivals/secrets/ActivitySecretsTaskModel.h"

namespace Norvane {

struct SecretsRewardInfo {
    int index = 0;
    ActivitySecretsTask task1;  // the collect milestone
    ActivitySecretsTask task2;  // the reveal milestone
};

}  // namespace Norvane
