#pragma once
// The registry of live character figures by skeleton code ("01T"). Screens take a new figure from
// Create, initialise and place it, and destroy its object when they leave; the figure then leaves
// the registry by itself, and the atlas textures of the skins that no remaining figure of the
// character wears go back to the placeholder.
//
//   CharacterSkeleton* figure = CharacterSkeletonManager::Instance().Create("01T");
//   if (figure) { figure->Init({}); figure->SetParent(stage); }
//
// One process-wide instance, made on first use; a test world starts with a fresh one.
#include "engine/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class CharacterSkeleton;

class CharacterSkeletonManager {
public:
    // Where the character templates are: path + skeleton code.
    static constexpr std::string_view path = "Prefabs/Skeleton/";

    static CharacterSkeletonManager& Instance();

    // A new, uninitialised figure of the template path + name, at the root of the active scene,
    // registered under `name`. None (logged) when the content has no such template or the
    // template carries no CharacterSkeleton on its root.
    CharacterSkeleton* Create(const std::string& name);
    // Registers a figure that already stands in a scene.
    void Append(const std::string& name, CharacterSkeleton* skeleton);
    // The skins worn by the live figures of a code: their current skins, first seen first, once
    // each; figures that have not been dressed add nothing.
    std::vector<std::string> GetSkins(const std::string& name);
    // Takes the figure out of its code's list and puts the textures of the skins that only it
    // wore on the placeholder. Nothing for a figure that is gone or whose code has no list.
    void Destory(CharacterSkeleton* skeleton);

    // Figures listed under a code (the figures destroyed without leaving included).
    std::size_t CountOf(const std::string& name) const;

    std::map<std::string, std::vector<Engine::Ref<CharacterSkeleton>>, std::less<>> skeletons;

private:
    std::vector<Engine::Ref<CharacterSkeleton>>& ListOf(const std::string& name) { return skeletons[name]; }
};

}  // namespace Norvane
