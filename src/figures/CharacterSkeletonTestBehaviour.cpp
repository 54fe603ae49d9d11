/*
 * Registers a figure that was placed in a scene by hand and dresses it, taking its code from a
 * skin name. Start does all of this once, and stops early when the object has no figure or no name
 * is long enough.
 */
#include "figures/CharacterSkeletonTest.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"

namespace Norvane {

void CharacterSkeletonTest::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterSkeletonTest>(kTypeName);
}

void CharacterSkeletonTest::VisitProperties(Engine::PropertyVisitor& v) { v.Field("skins", skins); }

void CharacterSkeletonTest::Start() {
    CharacterSkeleton* figure = GetComponent<CharacterSkeleton>();
    skeleton = figure;
    if (!figure) return;
    const std::vector<std::string> names = skins.empty() ? figure->GetSuitSkins() : skins;
    if (names.empty() || names.front().size() < kCodeAt + kCodeLength) {
        Engine::Log::Warn("CharacterSkeletonTest: no skin name holds a skeleton code");
        return;
    }
    // "skin_chr01T_0suitA" gives "01T"; the check above demands at least 8 + 3 = 11 characters.
    const std::string code = names.front().substr(kCodeAt, kCodeLength);
    CharacterSkeletonManager::Instance().Append(code, figure);
    // Append does not set the name, and Destory looks the list up by it.
    figure->name = code;
    figure->Init(skins);
}

}  // namespace Norvane
