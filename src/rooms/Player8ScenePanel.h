#pragma once
// Character 8's room scene's own screen, built like the garden's (GardenScenePanel): registered
// under its object's name while the scene is loaded, on the scene's canvas and camera. Its two
// buttons item1 and item2 do nothing when tapped.
// Template values (paths from this object): ParentCamera, ParentCanvas, item1, item2.
#include "engine/Ref.h"
#include "ui/panels/SceneUIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
}

namespace Norvane {

class Player8ScenePanelData : public UIPanelData {};

class Player8ScenePanel : public SceneUIPanel {
public:
    static constexpr const char* TypeName = "Norvane.Player8ScenePanel";

    Engine::Ref<Engine::Button> item1;
    Engine::Ref<Engine::Button> item2;

    void Onitem1Click() {}
    void Onitem2Click() {}
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<Player8ScenePanelData> mData;
    std::string cameraPath_, canvasPath_, item1Path_, item2Path_;
};

}  // namespace Norvane
