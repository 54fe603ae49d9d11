/*
 * Restores a character's remembered posture when its animator enters this state. The postures sit
 * in one process-wide map, and InitStatus holds the value used by the latest entry of any
 * animator.
 */
#include "figures/EnterState.h"

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Singleton.h"

namespace Norvane {
namespace {

std::map<int, int> InitialPostures() { return {{1, -1}, {2, -1}, {3, -1}}; }

std::map<int, int>& Postures() {
    static auto* postures = new std::map<int, int>(InitialPostures());
    return *postures;
}

[[maybe_unused]] const bool kResetRegistered = Engine::StaticState::Register([] {
    Postures() = InitialPostures();
    EnterState::InitStatus = -1;
});

}  // namespace

int EnterState::InitStatus = -1;

std::map<int, int>& EnterState::charDic() { return Postures(); }

void EnterState::Init() {
    Engine::Log::Info("EnterState Init");
    Postures() = InitialPostures();
}

void EnterState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    auto& postures = Postures();
    // An id outside the initial 1 to 3 is added with -1, then treated like any other first entry.
    auto it = postures.try_emplace(charId, -1).first;
    InitStatus = it->second;
    // On a first entry -1 becomes 0 in the map too; a stored 2 would go to "Status" unchanged.
    if (InitStatus == -1) {
        it->second = 0;
        InitStatus = 0;
    }
    animator.SetInteger("Status", InitStatus);
    animator.SetBool("ForceChange", true);
}

void EnterState::VisitProperties(Engine::PropertyVisitor& v) { v.Field("charId", charId); }

}  // namespace Norvane
