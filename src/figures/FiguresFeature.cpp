/*
 * Makes the figure components and animator state behaviours known to the engine by type name.
 * Install first lets each component class register itself, then registers a factory for each state
 * behaviour. The tests call it before they create a figure.
 */
#include "figures/FiguresFeature.h"

#include "figures/AnimEventReceiver.h"
#include "figures/AnimEventSender.h"
#include "figures/AnimEventSenderHelp.h"
#include "figures/ChangeState.h"
#include "figures/CharacterCard.h"
#include "figures/CharacterExtension.h"
#include "figures/CharacterNPCControl.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonTest.h"
#include "figures/ChrTouchRotate.h"
#include "figures/EnterState.h"
#include "figures/EyeController.h"
#include "figures/IdleState.h"
#include "figures/MouthController.h"
#include "figures/SPDRoleContentView.h"
#include "figures/SkeletonAnimationHandle.h"
#include "figures/StatoraToAnimationHandle.h"

#include <memory>

namespace Norvane {
namespace {

// T needs a kTypeName, a default constructor and StateMachineBehaviour as a base.
template <class T>
void RegisterBehaviour() {
    // Each call of the factory builds a new object, so per-entry fields such as IdleState's
    // triggerName are not shared between the instances it makes.
    Engine::StateMachineBehaviour::Register(T::kTypeName, [] { return std::unique_ptr<Engine::StateMachineBehaviour>(new T()); });
}

}  // namespace

// Runs again for every test in a process, so each registration has to bear repeating; the
// component classes shown check Has first.
void FiguresFeature::Install() {
    CharacterSkeleton::RegisterType();
    SkeletonAnimationHandle::RegisterType();
    CharacterSkeletonTest::RegisterType();
    MouthController::RegisterType();
    EyeController::RegisterType();
    AnimEventReceiver::RegisterType();
    AnimEventSenderHelp::RegisterType();
    CharacterNPCControl::RegisterType();
    ChrTouchRotate::RegisterType();
    CharacterCard::RegisterType();
    SPDRoleContentView::RegisterType();

    RegisterBehaviour<StatoraToAnimationHandle>();
    RegisterBehaviour<EnterState>();
    RegisterBehaviour<ChangeState>();
    RegisterBehaviour<IdleState>();
    RegisterBehaviour<AnimEventSender>();
}

}  // namespace Norvane
