#pragma once
// A figure placed directly in a scene (for trying content out): when it starts it registers the
// CharacterSkeleton of its own object under the skeleton code read from its first skin name and
// initialises it in `skins` (or, when none are set, in the figure's first suit). Template value:
// "skins". Its source file is CharacterSkeletonTestBehaviour.cpp (files ending in Test.cpp are
// test programs).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Norvane {

class CharacterSkeleton;

class CharacterSkeletonTest : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CharacterSkeletonTest";
    // Where a skin name holds the skeleton code.
    static constexpr std::size_t kCodeAt = 8;
    static constexpr std::size_t kCodeLength = 3;
    static void RegisterType();

    std::vector<std::string> skins;
    Engine::Ref<CharacterSkeleton> skeleton;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
};

}  // namespace Norvane
