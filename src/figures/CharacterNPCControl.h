#pragma once
// The costume parts of a non-player character drawn from pictures: Set shows the parts of one id
// and hides the others. Template values: "partIds" and "partImages" (path below this object of
// the part's picture), one part per index of the two lists.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class CharacterNPCControl : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CharacterNPCControl";
    static void RegisterType();

    struct NPCPart {
        std::string id;
        Engine::Ref<Engine::GameObject> image;
    };
    std::vector<NPCPart> parts;

    // Shows every part whose id equals `id` (exactly) and hides the others.
    void Set(std::string_view id);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::vector<std::string> imagePaths_;
};

}  // namespace Norvane
