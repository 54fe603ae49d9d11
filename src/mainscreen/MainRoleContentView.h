#pragma once
// The small stage of the main screen's characters: its camera films the figures into the picture
// the screen shows, `content` is the stage root and `role_parents` holds one anchor per carousel
// position (anchor i carries the figure of position i).
//
// Template "Prefabs/UI/Main/MainRoleContent". Template values (paths below this object):
// "camera", "content" and the anchor list "role_parents".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class MainRoleContentView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainRoleContentView";
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/Main/MainRoleContent";
    static void RegisterType();

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Transform> content;
    std::vector<Engine::Ref<Engine::Transform>> role_parents;

    // The anchor of a carousel position, or null when the stage has none for it.
    Engine::Transform* Anchor(int index) const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string cameraPath_, contentPath_;
    std::vector<std::string> parentPaths_;
};

}  // namespace Norvane
