/*
 * Reads part ids and picture paths, resolves the paths to child objects in Awake, and then shows
 * or hides those objects by comparing ids. Ids and paths are joined by index, and Set affects only
 * pictures already resolved, so the order is read, Awake, Set.
 */
#include "figures/CharacterNPCControl.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"

namespace Norvane {

void CharacterNPCControl::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterNPCControl>(kTypeName);
}

void CharacterNPCControl::VisitProperties(Engine::PropertyVisitor& v) {
    std::vector<std::string> ids;
    for (const auto& p : parts) ids.push_back(p.id);
    v.Field("partIds", ids);
    v.Field("partImages", imagePaths_);
    if (!v.reading()) return;
    parts.clear();
    for (auto& id : ids) parts.push_back({std::move(id), nullptr});
}

void CharacterNPCControl::Awake() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A picture assigned earlier is kept; a part without a path stays without one, and Set
        // passes over it.
        if (parts[i].image || i >= imagePaths_.size() || imagePaths_[i].empty()) continue;
        if (Engine::Transform* t = transform()->Find(imagePaths_[i])) parts[i].image = t->gameObject();
        else Engine::Log::Warn("CharacterNPCControl: no part picture {}", imagePaths_[i]);
    }
}

void CharacterNPCControl::Set(std::string_view id) {
    for (auto& part : parts)
        if (Engine::GameObject* image = part.image.Get()) image->SetActive(part.id == id);
}

}  // namespace Norvane
