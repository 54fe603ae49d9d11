/*
 * Builds character figures from templates and keeps a list of references to them per skeleton
 * code. Create and Append fill the lists, Destory takes figures out, and GetSkins works out the
 * skins in use from what is listed at that moment. A figure's `name` has to equal the code it is
 * listed under, because Destory finds the list through it.
 */
#include "figures/CharacterSkeletonManager.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "figures/CharacterSkeleton.h"

#include <algorithm>
#include <memory>

namespace Norvane {
namespace {

std::unique_ptr<CharacterSkeletonManager>& Stored() {
    // The holder is never freed, so no destructor runs for it at exit; a reset replaces only the
    // registry inside it.
    static auto* instance = new std::unique_ptr<CharacterSkeletonManager>();
    return *instance;
}

[[maybe_unused]] const bool kResetRegistered = Engine::StaticState::Register([] { Stored().reset(); });

}  // namespace

CharacterSkeletonManager& CharacterSkeletonManager::Instance() {
    auto& stored = Stored();
    if (!stored) stored = std::make_unique<CharacterSkeletonManager>();
    return *stored;
}

CharacterSkeleton* CharacterSkeletonManager::Create(const std::string& name) {
    // A new code gets its empty list even if the template then fails. The reference stays valid
    // while other codes are added, since std::map does not move its elements.
    auto& list = ListOf(name);
    const std::string templatePath = std::string(path) + name;
    auto original = Engine::Resources::LoadTemplate(templatePath);
    if (!original) {
        Engine::Log::Error("Character skeleton {}: no template {}", name, templatePath);
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(*original);
    if (!object) {
        Engine::Log::Error("Character skeleton {}: the template {} could not be built", name, templatePath);
        return nullptr;
    }
    auto* figure = object->GetComponent<CharacterSkeleton>();
    if (!figure) {
        Engine::Log::Error("Character skeleton {}: the template {} has no CharacterSkeleton", name, templatePath);
        // The object is already built at this point, so it is destroyed rather than left behind
        // unregistered.
        Engine::Destroy(object);
        return nullptr;
    }
    figure->name = name;
    list.emplace_back(figure);
    return figure;
}

void CharacterSkeletonManager::Append(const std::string& name, CharacterSkeleton* skeleton) {
    auto& list = ListOf(name);
    if (skeleton) list.emplace_back(skeleton);
}

std::vector<std::string> CharacterSkeletonManager::GetSkins(const std::string& name) {
    std::vector<std::string> skins;
    for (const auto& ref : ListOf(name)) {
        // Two dressed figures wearing {A, B} and {B, C} give A, B, C.
        if (!ref.IsAlive() || !ref->curSkins) continue;
        for (const auto& skin : *ref->curSkins)
            if (std::find(skins.begin(), skins.end(), skin) == skins.end()) skins.push_back(skin);
    }
    return skins;
}

void CharacterSkeletonManager::Destory(CharacterSkeleton* skeleton) {
    if (!skeleton) return;
    auto it = skeletons.find(skeleton->name);
    if (it == skeletons.end()) return;
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == skeleton; });
    if (at != list.end()) list.erase(at);
    // Has to follow the erase, so that GetSkins sees only the remaining figures: if the leaving
    // one wears A and B and another wears B, ClearMaterial gets {B}.
    skeleton->ClearMaterial(GetSkins(skeleton->name));
}

std::size_t CharacterSkeletonManager::CountOf(const std::string& name) const {
    auto it = skeletons.find(name);
    return it == skeletons.end() ? 0 : it->second.size();
}

}  // namespace Norvane
