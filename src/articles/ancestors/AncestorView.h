#pragma once
// A character's family tree scene: the ancestors of the Ancestors table from the highest
// generation down, laid on the scene's entries in order. An entry is open when it is a key entry
// or when the player holds a card linked to it (a record of state 0 or more); open neighbours are
// joined by the next-line material one generation apart and by the jump-line material further
// apart, any other pair by the locked-line material. Entries beyond the rows are hidden.
//
// Template values: "model_camera", "org_name", "content" (paths below this object) and the
// material names "locked_icon_material", "unlocked_icon_material", "locked_line_material",
// "next_line_material", "jump_line_material", "key_texture".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Renderer;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class AncestorEntryView;
struct Ancestors;

class AncestorView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "AncestorView";
    static void RegisterType();

    Engine::Ref<Engine::Camera> model_camera;
    Engine::Ref<Engine::Text> org_name;
    Engine::Ref<Engine::Transform> content;
    std::string locked_icon_material, unlocked_icon_material, locked_line_material, next_line_material, jump_line_material,
        key_texture;
    std::vector<Engine::Ref<AncestorEntryView>> entries;

    void Init(int character);
    // The line material between two rows.
    std::string LineMaterial(bool open, bool otherOpen, int generation, int otherGeneration) const;
    static bool IsOpen(const Ancestors& row);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string cameraPath_, namePath_, contentPath_;
};

}  // namespace Norvane
