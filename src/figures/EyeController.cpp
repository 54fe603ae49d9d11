/*
 * Looks up the face animator on its own object and fills a table from short keys to the hashes of
 * the eye states; the talk calls do nothing.
 */
#include "figures/EyeController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/media/Animator.h"

#include <utility>

namespace Norvane {

void EyeController::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<EyeController>(kTypeName);
}

void EyeController::VisitProperties(Engine::PropertyVisitor& v) { v.Field("AutoStart", AutoStart); }

void EyeController::Awake() {
    animator = GetComponent<Engine::Animator>();
    static constexpr std::pair<const char*, const char*> kStates[] = {
        {"Normal", "Eyes.Normal"}, {"A", "Eyes.Open"}, {"O", "Eyes.HalfOpen"}, {"E", "Eyes.SpeedOpen"}};
    // The keys are mouth-style letters, not state names: "O" leads to the hash of "Eyes.HalfOpen".
    for (const auto& [key, state] : kStates) animHashDic[key] = Engine::Animator::StringToHash(state);
}

}  // namespace Norvane
