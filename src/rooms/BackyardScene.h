#pragma once
// The garden scene's controller: the scene's handle for the garden screen while the scene is
// loaded (Instance; the next garden scene replaces it, and it is cleared when this one goes).
// When created it takes the cola, express box, room-8 door and coffee-house buttons from the
// scene's GardenScenePanel, wires every button to its garden event (OnColaBtnClick,
// OnCatBtnClick with the 0-based spot, OnExpressBtnClick, OnNRoomBtnClick, OnCoffeeHouseClick)
// and hides them all, with the cat pictures: the garden screen shows what the garden allows.
// Template values (paths from this object, else from the scene root; the screen's object comes
// before this one in the scene): gardenScenePanel, catButtonGroup (one button per
// cat spot, in spot order), catSpriteRenderer (the cat picture of each spot, same order).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class GardenScenePanel;

class BackyardScene : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.BackyardScene";

    static BackyardScene* Instance();

    Engine::Ref<Engine::Button> Cola;
    Engine::Ref<Engine::Button> Express;
    Engine::Ref<Engine::Button> NRoom;
    Engine::Ref<Engine::Button> coffeeHouse;
    std::vector<Engine::Ref<Engine::Button>> catButtonGroup;
    std::vector<Engine::Ref<Engine::GameObject>> catSpriteRenderer;
    Engine::Ref<GardenScenePanel> gardenScenePanel;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string panelPath_;
    std::vector<std::string> catPaths_, catPicturePaths_;
};

}  // namespace Norvane
