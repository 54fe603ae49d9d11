#pragma once
// The garden scene's own screen: part of the garden scene, registered with the UI manager under
// its object's name while the scene is loaded (so lookups, effect sorting and closing by name
// find it), on the scene's canvas and camera. It holds the garden's buttons; BackyardScene takes
// them over and wires them.
// Template values (paths from this object): ParentCamera, ParentCanvas, cola, express, cat1Btn to
// cat5Btn, nRoom, coffeeHouse.
#include "engine/Ref.h"
#include "ui/panels/SceneUIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <string>

namespace Engine {
class Button;
}

namespace Norvane {

class GardenScenePanelData : public UIPanelData {};

class GardenScenePanel : public SceneUIPanel {
public:
    static constexpr const char* TypeName = "Norvane.GardenScenePanel";
    static constexpr int kCats = 5;

    Engine::Ref<Engine::Button> cola;
    Engine::Ref<Engine::Button> express;
    std::array<Engine::Ref<Engine::Button>, kCats> catBtns;  // cat1Btn to cat5Btn
    Engine::Ref<Engine::Button> nRoom;
    Engine::Ref<Engine::Button> coffeeHouse;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<GardenScenePanelData> mData;
    std::string cameraPath_, canvasPath_, colaPath_, expressPath_, nRoomPath_, coffeePath_;
    std::array<std::string, kCats> catPaths_;
};

}  // namespace Norvane
