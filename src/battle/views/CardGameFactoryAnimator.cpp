// The fight animators of CardGameFactory (model/CardGameFactory.h): the value modes fight with
// the value animator, every other mode with the capture animator.
#include "battle/data/MissionType.h"
#include "battle/model/CardGameFactory.h"
#include "battle/views/FightingRule1Animator.h"
#include "battle/views/FightingRule2Animator.h"

namespace Norvane {

std::shared_ptr<IFightingAnimator> CardGameFactory::CreateFightingAnimator(int type) {
    if (type == static_cast<int>(MissionType::Cognize) || type == static_cast<int>(MissionType::Memory))
        return std::make_shared<FightingRule2Animator>();
    return std::make_shared<FightingRule1Animator>();
}

}  // namespace Norvane
