/*
 * Overwrites a character's posture in the map shared through EnterState when its animator state is
 * entered; a character without an entry is skipped, not added.
 */
#include "figures/ChangeState.h"

#include "engine/Properties.h"
#include "figures/EnterState.h"

namespace Norvane {

void ChangeState::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    auto& postures = EnterState::charDic();
    if (auto it = postures.find(charId); it != postures.end()) it->second = changeState;
}

void ChangeState::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("charId", charId);
    v.Field("changeState", changeState);
}

}  // namespace Norvane
